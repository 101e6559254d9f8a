#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velk {

// Starts program (looked up in PATH when it has no '/') with each argument
// passed as one argument, and does not wait for it. False when it could not
// be started.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args);

}  // namespace velk

namespace velk {

// A program started as our own child so that its exit status can be read
// later, without waiting for it (a browser opener may run for as long as
// the browser does). Not copyable; the child is left running when the
// handle goes, and reaped by the system once we end.
class WatchedProcess {
  public:
    // Starts program (looked up in PATH when it has no '/'); Started() says
    // whether that worked.
    WatchedProcess(const std::string& program, const std::vector<std::string>& args);
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The exit status once the program has ended (128 + signal number when a
    // signal ended it); nullopt while it runs or when it never started.
    std::optional<int> Poll();

  private:
    int pid_ = -1;
    std::optional<int> status_;
};

}  // namespace velk
