#pragma once

namespace velk {

// Runs the command line. Returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace velk
