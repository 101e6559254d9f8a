/*
 * Finds and loads the wizard window's shared library at run time. The program's own path comes
 * from /proc/self/exe, and the candidates are tried in order. The exported entry is then called
 * with the program's arguments. Any failure ends in a message on standard error and exit status 1.
 */
#include <dlfcn.h>

#include <iostream>
#include <string>
#include <system_error>

#include "window/window_library.h"

namespace velk {

std::vector<std::filesystem::path> WindowLibraryCandidates(
    const std::filesystem::path& programDir) {
    return {programDir / VELK_WINDOW_LIBRARY_NAME,
            (programDir / VELK_WINDOW_LIBRARY_FROM_BINDIR / VELK_WINDOW_LIBRARY_NAME)
                .lexically_normal()};
}

int RunWizardWindow(int argc, char** argv) {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string why = "no program folder";
    if (!ec) {
        why.clear();
        for (const auto& candidate : WindowLibraryCandidates(program.parent_path())) {
            // A missing candidate is skipped. A candidate that exists but fails to load or lacks
            // the entry stops the search with that reason.
            if (!std::filesystem::exists(candidate, ec))
                continue;
            void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (library == nullptr) {
                why = ::dlerror();
                break;
            }
            const auto entry = reinterpret_cast<WindowEntry>(::dlsym(library, kWindowEntryName));
            if (entry == nullptr) {
                why = candidate.string() + " has no " + kWindowEntryName;
                break;
            }
            // The library stays loaded until the program ends.
            return entry(argc, argv);
        }
        // why stays empty only when no candidate existed. The message then names the install
        // folder taken from the last candidate.
        if (why.empty()) {
            why = std::string(VELK_WINDOW_LIBRARY_NAME) + " is neither beside the program nor in " +
                  WindowLibraryCandidates(program.parent_path()).back().parent_path().string();
        }
    }
    std::cerr << "Cannot open the wizard window: " << why
              << "\nThe command line works without it: velkjava --help\n";
    return 1;
}

}  // namespace velk
