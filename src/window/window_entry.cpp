// The window library's entry point, called by the program once it has loaded
// the library.
#include "gui/gui_app.h"
#include "window/window_library.h"

extern "C" __attribute__((visibility("default"))) int VelkRunWizardWindow(int argc, char** argv) {
    return velk::RunWizardApp(argc, argv);
}
