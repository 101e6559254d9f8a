#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velk::test {

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program with its own VELKJAVA_CONFIG_DIR (and working folder beside
// it, VELKJAVA_DATA_HOME = configDir + "-data"), each argument passed as
// one argument (no shell), and collects its exit status and output. A
// program still running after a minute is killed (status -1). With a
// working folder the program runs in it, else in the test's own.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& configDir,
                         const std::filesystem::path& workingDir = {});

}  // namespace velk::test
