/*
 * Starts external programs in two ways. StartDetachedProcess hands the program to a short-lived
 * middle process and reports only whether it could be spawned. WatchedProcess spawns a direct
 * child and later collects its exit status through polls that do not block.
 */
#include "core/desktop/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

extern char** environ;

namespace velk {

bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty())
        return false;
    std::vector<char*> argv;
    // The pointers borrow the strings' storage, so program and args must outlive the spawn; the
    // const_cast only meets the char* form the spawn call takes.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // A short-lived middle process makes the program a child of init, so no
    // zombie is left behind while we run.
    pid_t middle = ::fork();
    if (middle < 0)
        return false;
    // In the middle process, _exit skips the parent's atexit handlers and stdio flushing; its
    // status 0 or 1 carries only whether posix_spawnp reported success.
    if (middle == 0) {
        ::setsid();
        pid_t child = 0;
        const int rc =
            ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    // An interrupted wait is retried; any other wait failure counts as not started.
    while (::waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velk

namespace velk {

WatchedProcess::WatchedProcess(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty())
        return;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // On failure pid_ keeps -1, so Started() is false and Poll returns nullopt.
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
        pid_ = child;
}

std::optional<int> WatchedProcess::Poll() {
    // A status once read is kept and returned on every later call, since a child can be reaped
    // only once.
    if (status_ || pid_ <= 0)
        return status_;
    int status = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(pid_, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    // WNOHANG makes waitpid return 0 while the child still runs, which leaves status_ empty.
    if (got == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    else if (got < 0)
        status_ = 127;  // not our child any more: nothing left to learn
    return status_;
}

}  // namespace velk
