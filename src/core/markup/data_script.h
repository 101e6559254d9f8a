#pragma once

#include <string>
#include <string_view>

// Data scripts: for a file NAME that an applet reads (picture, sound, scroll
// text, object file), NAME.js beside it hands NAME's bytes to the script
// runtime. A page opened from disk may run a script from disk but may not
// read a file's bytes, so this is how the effects get their data there.
namespace velk {

// The script runtime's file name, which pages name in their no-Java fragment.
inline constexpr std::string_view kScriptRuntimeName = "velkfx.js";

// Whether the runtime reads NAME as data: anything but class files, scripts
// and pages.
bool IsDataFileName(std::string_view name);

// The data script of a file called name holding bytes.
std::string DataScriptText(std::string_view name, std::string_view bytes);

// Writes folder/name.js from the regular file folder/name, replacing an old
// one atomically. False when the file cannot be read or the script written.
bool WriteDataScript(const std::string& folder, std::string_view name);

// Writes the data script of every data file in the folder whose script is
// missing or older than the file. Returns how many could not be written.
int RefreshDataScripts(const std::string& folder);

}  // namespace velk
