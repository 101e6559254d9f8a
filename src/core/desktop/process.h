#pragma once

#include <string>
#include <vector>

namespace velk {

// Starts program (looked up in PATH when it has no '/') with each argument
// passed as one argument, and does not wait for it. False when it could not
// be started.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args);

}  // namespace velk
