#pragma once

namespace velk {

// Opens the wizard and runs it until the user exits. Returns the exit status.
int RunWizardApp(int argc, char** argv);

}  // namespace velk
