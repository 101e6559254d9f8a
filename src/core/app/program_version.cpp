/*
 * Joins kAppName and the build's VELK_VERSION with one space.
 */
#include "core/app/program_version.h"

#include "core/desktop/desktop.h"

namespace velk {

std::string VersionText() {
    return std::string(kAppName) + " " + VELK_VERSION;
}

}  // namespace velk
