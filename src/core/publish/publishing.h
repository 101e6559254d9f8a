#pragma once

#include <string>
#include <string_view>

#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

// Publishing: the page and every file the applet needs, copied into the
// folder the user names; and the markup to the clipboard.
namespace velk {

inline constexpr std::string_view kCopyErrorMessage = "Error copying file";
inline constexpr std::string_view kPreviewPageName = "preview.html";

// What "Copy all files to..." ended with. Callers may ignore it.
enum class SaveAllResult { Cancelled = -1, Failed = 0, Copied = 1 };

// "Copy all files to..." and "Save all files to...": asks for the HTML file
// to write (save dialog, overwrite confirmed), then CopyAppletFiles.
SaveAllResult SaveAllFiles(const SettingsStore& settings, Desktop& desktop,
                           std::string_view installDir, std::string_view appletKey);

// Copies the applet's preview page to destinationHtml and every file the
// applet needs beside it, naming the files from one version of the settings.
// Stops at the first failed copy with "Error copying file" (stop icon) and
// returns false; files copied before it stay. Temporary copies that a killed
// publish left in the destination folder are removed first.
bool CopyAppletFiles(const SettingsStore& settings, Desktop& desktop, std::string_view installDir,
                     std::string_view appletKey, std::string_view destinationHtml);

// Copies sourceDir/name to destinationDir/name, replacing an existing file
// (as CopyFileReplacing). True without copying when both paths are the same
// text. A name that is not a bare file name ('/' in it, "." or "..") is
// refused: false, nothing copied.
bool CopyOneFile(std::string_view sourceDir, std::string_view destinationDir,
                 std::string_view name);

// Copies the file at source to destination as a whole: the data goes to a
// temporary file beside destination, which is then renamed over it, so the
// destination never holds a half-written file. False on any failure, with no
// temporary left. Holds the destination folder's lock shared meanwhile, so a
// publish clearing the folder's old temporaries does not take this one.
bool CopyFileReplacing(const std::string& source, const std::string& destination);

// "Copy into clipboard": the publish page's HTML code, exactly as shown.
void CopyHtmlToClipboard(Desktop& desktop, std::string_view htmlCode);

}  // namespace velk
