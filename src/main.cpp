#include "cli/cli_app.h"

#ifdef VELK_WITH_GUI
#include "gui/gui_app.h"
#endif

int main(int argc, char** argv) {
    // Any argument selects the command line: it never opens a window.
    if (argc > 1)
        return velk::RunCommandLine(argc, argv);
#ifdef VELK_WITH_GUI
    return velk::RunWizardApp(argc, argv);
#else
    return velk::RunCommandLine(argc, argv);
#endif
}
