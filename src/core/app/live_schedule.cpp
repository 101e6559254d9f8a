/*
 * Times a refresh after a burst of changes: each change pushes the due time to kQuiet after
 * itself, but never past kLongest after the burst's first change. TakeDue reports a due time once
 * it is reached and ends the burst.
 */
#include "core/app/live_schedule.h"

#include <algorithm>

namespace velk {

LiveSchedule::Millis LiveSchedule::Changed(Millis now) {
    if (!firstChange_)
        firstChange_ = now;
    lastChange_ = now;
    // DueAt cannot be empty here, because firstChange_ was set just above.
    return *DueAt();
}

std::optional<LiveSchedule::Millis> LiveSchedule::DueAt() const {
    if (!firstChange_)
        return std::nullopt;
    // Steady typing keeps moving lastChange_ + kQuiet forward, so firstChange_ + kLongest caps how
    // long a refresh can wait.
    return std::min(lastChange_ + kQuiet, *firstChange_ + kLongest);
}

bool LiveSchedule::TakeDue(Millis now) {
    const std::optional<Millis> due = DueAt();
    if (!due || now < *due)
        return false;
    // Clearing firstChange_ makes the next Changed start a new burst; until then DueAt is empty
    // and TakeDue returns false.
    firstChange_.reset();
    return true;
}

}  // namespace velk
