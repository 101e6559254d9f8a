#pragma once

#include <filesystem>
#include <vector>

// The wizard window lives in a library of its own, loaded only when the
// window opens, so that command-line calls start without the toolkit.
namespace velk {

// The one function the window library exports: runs the wizard, returns
// the exit status.
inline constexpr const char* kWindowEntryName = "VelkRunWizardWindow";
extern "C" {
using WindowEntry = int (*)(int argc, char** argv);
}

// Where the library is looked for, in order: beside the program (the build
// tree), then where installing puts it, relative to the program's folder.
std::vector<std::filesystem::path> WindowLibraryCandidates(const std::filesystem::path& programDir);

// Loads the window library and runs the wizard. When the library cannot be
// loaded, says why on standard error and returns 1.
int RunWizardWindow(int argc, char** argv);

}  // namespace velk
