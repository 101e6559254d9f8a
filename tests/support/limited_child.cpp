/*
 * Forks a child, caps the size of any file it writes, and runs body there, so failed writes stay
 * out of the test process. The parent returns the child's exit code.
 */
#include "support/limited_child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace velk::test {

int RunWithFileSizeLimit(std::uint64_t maxFileBytes, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxFileBytes, maxFileBytes};
        // Exit code 100 means the limit could not be set.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    // If a signal interrupts the wait, it is retried; any other error returns -1.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace velk::test
