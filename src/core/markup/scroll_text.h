#pragma once

#include <string>
#include <string_view>

#include "core/desktop/desktop.h"

namespace velk {

// Path of an applet's scroll-text file: its applet folder + "/" + the
// catalog's scroll-text file name.
std::string ScrollTextPath(std::string_view installDir, std::string_view key);

// Reads key's scroll-text file whole, byte for byte, into text. On failure
// tells the user "Error reading textscroll file", leaves text empty and
// returns false.
bool ReadScrollText(Desktop& desktop, std::string_view installDir, std::string_view key,
                    std::string& text);

// Replaces key's scroll-text file with text, byte for byte (the empty text
// gives an empty file). On failure tells the user "Error writing textscroll
// file" and returns false; the old file is then kept.
bool WriteScrollText(Desktop& desktop, std::string_view installDir, std::string_view key,
                     std::string_view text);

}  // namespace velk
