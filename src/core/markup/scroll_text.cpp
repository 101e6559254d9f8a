/*
 * Reads and writes an applet's scroll-text file, found from the install folder and the applet key
 * through the catalog's folder and file-name helpers. Both entry points first check that the
 * catalog gives the applet a scroll text. Any failure is shown to the user in an exclamation box
 * as well as returned as false.
 */
#include "core/markup/scroll_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/catalog/applet_catalog.h"
#include "core/settings/settings_store.h"

namespace velk {

namespace {

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    // The error code keeps a missing or unreadable path from throwing; a folder or a missing file
    // simply fails here.
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching end of file does not set badbit, so an empty file reads as success with empty
    // bytes.
    return !in.bad();
}

}  // namespace

std::string ScrollTextPath(std::string_view installDir, std::string_view key) {
    return AppletFolder(installDir, key) + "/" + ScrollTextFileName(key);
}

bool ReadScrollText(Desktop& desktop, std::string_view installDir, std::string_view key,
                    std::string& text) {
    text.clear();
    if (!HasScrollText(key) || !ReadWholeFile(ScrollTextPath(installDir, key), text)) {
        // A read that breaks midway can leave partial bytes in text, so it is cleared again to
        // keep it empty on failure.
        text.clear();
        desktop.ShowMessage("Error reading textscroll file", MessageIcon::Exclamation,
                            MessageButtons::Ok);
        return false;
    }
    return true;
}

bool WriteScrollText(Desktop& desktop, std::string_view installDir, std::string_view key,
                     std::string_view text) {
    if (!HasScrollText(key) || !WriteFileAtomically(ScrollTextPath(installDir, key), text)) {
        desktop.ShowMessage("Error writing textscroll file", MessageIcon::Exclamation,
                            MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace velk
