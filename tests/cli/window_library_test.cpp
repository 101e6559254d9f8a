// The program opens its window from a library it loads only then: command
// lines start without the toolkit, and the window opens from the build tree
// and from an installed tree alike.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/command_runner.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RunProgram;
using test::TempDir;

// Starts program without arguments (the wizard) on the offscreen platform and
// waits until its memory holds a library whose path contains needle; the
// process is then ended. Returns that library's path, or "" when it never
// appeared while the program ran.
std::string WindowLibraryLoadedBy(const fs::path& program, const fs::path& configDir,
                                  const std::string& needle) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("VELKJAVA_CONFIG_DIR", configDir.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string found;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (found.empty() && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return {};  // it ended instead of showing the window
        const std::string maps = ReadFile("/proc/" + std::to_string(child) + "/maps");
        const size_t at = maps.find(needle);
        if (at != std::string::npos && maps.find("libQt6Widgets") != std::string::npos) {
            const size_t start = maps.rfind(' ', at) + 1;
            found = maps.substr(start, maps.find('\n', at) - start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return found;
}

TEST(WindowLibrary, CommandLineStartsWithoutTheToolkit) {
    TempDir dir;
    ::setenv("LD_DEBUG", "files", 1);
    const auto run = RunProgram(VELKJAVA_EXE, {"get", "", "Dir"}, dir / "config");
    ::unsetenv("LD_DEBUG");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("libc.so"), std::string::npos) << "the loader reported nothing";
    EXPECT_EQ(run.err.find("libQt"), std::string::npos);
    EXPECT_EQ(run.err.find("velkjava-window"), std::string::npos);
}

TEST(WindowLibrary, WindowOpensFromTheLibraryBesideTheProgram) {
    if (!VELK_WITH_WINDOW)
        GTEST_SKIP() << "built without the window";
    TempDir dir;
    const fs::path program = VELKJAVA_EXE;
    EXPECT_EQ(WindowLibraryLoadedBy(program, dir / "config", "libvelkjava-window.so"),
              (program.parent_path() / "libvelkjava-window.so").string());
}

TEST(WindowLibrary, WindowOpensFromAnInstalledTree) {
    if (!VELK_WITH_WINDOW)
        GTEST_SKIP() << "built without the window";
    TempDir dir;
    const std::string install = std::string("'") + VELK_CMAKE_COMMAND + "' --install '" +
                                VELK_BINARY_DIR + "' --prefix '" + (dir / "usr").string() +
                                "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    const std::string loaded =
        WindowLibraryLoadedBy(dir / "usr/bin/velkjava", dir / "config", "libvelkjava-window.so");
    EXPECT_EQ(loaded.rfind((dir / "usr/lib").string(), 0), 0u) << loaded;
    EXPECT_NE(loaded.find("/velkjava/libvelkjava-window.so"), std::string::npos) << loaded;
}

TEST(WindowLibrary, MissingLibraryIsReportedAndTheCommandLineStillWorks) {
    if (!VELK_WITH_WINDOW)
        GTEST_SKIP() << "built without the window";
    TempDir dir;
    fs::create_directories(dir / "bin");
    fs::copy_file(VELKJAVA_EXE, dir / "bin/velkjava");
    const auto window = RunProgram((dir / "bin/velkjava").string(), {}, dir / "config");
    EXPECT_EQ(window.status, 1);
    EXPECT_NE(window.err.find("Cannot open the wizard window"), std::string::npos) << window.err;
    // The copy has no data beside it: name the build's.
    ::setenv("VELKJAVA_DATA_DIR", VELK_STAGED_DATA_DIR, 1);
    const auto list = RunProgram((dir / "bin/velkjava").string(), {"list"}, dir / "config");
    ::unsetenv("VELKJAVA_DATA_DIR");
    EXPECT_EQ(list.status, 0) << list.err;
}

}  // namespace
}  // namespace velk
