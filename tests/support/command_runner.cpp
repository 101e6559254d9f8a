/*
 * Runs a program in a forked child with VELKJAVA_CONFIG_DIR and VELKJAVA_DATA_HOME set for the
 * test, sends its stdout and stderr into files, and execs it with each argument passed as is. The
 * parent waits for the child, then reads both files back into a CommandResult.
 */
#include "support/command_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace velk::test {

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& configDir,
                         const std::filesystem::path& workingDir) {
    // Capturing into files lets the parent wait first and read afterwards; the files are removed
    // when capture goes out of scope at return.
    TempDir capture;
    const auto outPath = capture / "out", errPath = capture / "err";
    CommandResult result;
    const pid_t child = ::fork();
    // If fork fails, the result keeps status -1 and empty output.
    if (child < 0)
        return result;
    if (child == 0) {
        ::setenv("VELKJAVA_CONFIG_DIR", configDir.c_str(), 1);
        ::setenv("VELKJAVA_DATA_HOME", (configDir.string() + "-data").c_str(), 1);
        ::alarm(60);  // a program that hangs fails its test instead of the run
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Exit code 126 marks a working folder that could not be entered, and 127 below marks a
        // failed execv, so a test can tell which step broke.
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        // execv needs a null-terminated array whose first entry is the program path itself.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal reports -1; this includes SIGALRM from the 60-second alarm, which
    // stays set across execv.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

}  // namespace velk::test
