#include "cli/cli_app.h"

#ifdef VELK_WITH_GUI
#include "window/window_library.h"
#endif

int main(int argc, char** argv) {
    // Any argument selects the command line: it never opens a window, and
    // never loads the window library.
    if (argc > 1)
        return velk::RunCommandLine(argc, argv);
#ifdef VELK_WITH_GUI
    return velk::RunWizardWindow(argc, argv);
#else
    return velk::RunCommandLine(argc, argv);
#endif
}
