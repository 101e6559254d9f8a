/*
 * Checks WatchedProcess, which starts a program with arguments; Poll gives an empty optional while
 * the program runs and its exit status once it has ended. EndOf polls every 10 ms for up to a
 * minute. The cases cover a normal exit, status 3, death by signal (reported as 128 plus the
 * signal number), arguments with spaces and a semicolon passed whole, and programs that never
 * start, whose Poll is empty at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/desktop/process.h"

namespace velk {
namespace {

// Polls until the program has ended (or a minute passed, for a busy machine).
std::optional<int> EndOf(WatchedProcess& process) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::optional<int> status = process.Poll();
    while (!status && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        status = process.Poll();
    }
    return status;
}

TEST(WatchedProcess, TellsHowTheProgramEnded) {
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> args;
        bool started;
        std::optional<int> status;
    } cases[] = {
        {"success", "true", {}, true, 0},
        {"no handler (an opener's status 3)", "sh", {"-c", "exit 3"}, true, 3},
        {"killed by a signal", "sh", {"-c", "kill -9 $$"}, true, 128 + 9},
        {"arguments travel whole", "sh", {"-c", "test \"$1\" = 'a b;c'", "sh", "a b;c"}, true, 0},
        {"missing program", "velkjava-no-such-program", {}, false, std::nullopt},
        {"no program", "", {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchedProcess process(c.program, c.args);
        EXPECT_EQ(process.Started(), c.started);
        // A program that did not start is polled once, not waited on, and its status is nullopt.
        EXPECT_EQ(c.started ? EndOf(process) : process.Poll(), c.status);
        EXPECT_EQ(process.Poll(), c.status);  // stays told
    }
}

TEST(WatchedProcess, DoesNotWaitForAProgramThatRuns) {
    // exec replaces the shell with sleep, its streams redirected, so a Poll made straight after
    // the start finds it still running and returns without waiting.
    WatchedProcess process("sh", {"-c", "exec sleep 2 >/dev/null 2>&1 </dev/null"});
    ASSERT_TRUE(process.Started());
    EXPECT_EQ(process.Poll(), std::nullopt);
}

}  // namespace
}  // namespace velk
