#pragma once

#include <string>

namespace velk {

// The program's name and version as the about box and --version show them:
// "Velk Java 1.2".
std::string VersionText();

}  // namespace velk
