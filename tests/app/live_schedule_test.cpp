// When the live preview follows a change: after a short pause, and at least
// every so often while changes keep coming.

#include <gtest/gtest.h>

#include <vector>

#include "core/app/live_schedule.h"

namespace velk {
namespace {

using Millis = LiveSchedule::Millis;

struct ScheduleCase {
    const char* name;
    std::vector<Millis> changes;  // times of the changes
    Millis expectedDue;           // when the preview follows the last of them
};

TEST(LiveSchedule, FollowsAfterAPauseOrAtTheLatestAfterTheLongestWait) {
    constexpr Millis q = LiveSchedule::kQuiet;
    constexpr Millis l = LiveSchedule::kLongest;
    const ScheduleCase cases[] = {
        {"one change", {1000}, 1000 + q},
        {"a quick second change waits again", {1000, 1050}, 1050 + q},
        {"typing without pause is shown at the latest", {1000, 1100, 1200}, 1000 + l},
        {"keys held down",
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
         l < 120 + q ? l : 120 + q},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        LiveSchedule schedule;
        EXPECT_FALSE(schedule.DueAt().has_value());
        Millis due = 0;
        for (Millis at : c.changes) {
            EXPECT_FALSE(schedule.TakeDue(at));
            due = schedule.Changed(at);
        }
        EXPECT_EQ(due, c.expectedDue);
        EXPECT_FALSE(schedule.TakeDue(due - 1));
        EXPECT_TRUE(schedule.TakeDue(due));
        // Done: nothing waits until the next change.
        EXPECT_FALSE(schedule.DueAt().has_value());
        EXPECT_FALSE(schedule.TakeDue(due + 1000));
    }
}

TEST(LiveSchedule, TheShowGoalHoldsForAnyTyping) {
    // However the changes come, none waits longer than the longest wait,
    // and the last is shown no later than a pause after it.
    LiveSchedule schedule;
    Millis now = 0, firstPending = -1;
    for (int i = 0; i < 500; ++i) {
        now += (i * 37) % 150;
        if (schedule.TakeDue(now))
            firstPending = -1;
        if (firstPending < 0)
            firstPending = now;
        const Millis due = schedule.Changed(now);
        EXPECT_LE(due, firstPending + LiveSchedule::kLongest);
        EXPECT_LE(due, now + LiveSchedule::kQuiet);
        EXPECT_GE(due, now);
    }
}

}  // namespace
}  // namespace velk
