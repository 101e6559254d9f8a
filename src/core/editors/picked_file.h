#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/desktop/desktop.h"

// What the picture and sound pickers share: the dialog filters, the split
// of a chosen path into its folder and bare name, and the copy of the chosen
// file into the applet folder.
namespace velk {

inline constexpr std::string_view kCopyIntoAppletFolderMessage =
    "Error ! Problem when copying file in applet directory";

// "Image file (*.jpg; *.gif)" and "All files (*.*)".
std::vector<FileFilter> ImageFileFilters();
// "GIF Image file (*.gif)" and "All files (*.*)".
std::vector<FileFilter> GifFileFilters();
// "Sun audio file format (*.au)".
std::vector<FileFilter> SoundFileFilters();

// The bare file name: the text after the last '/'.
std::string FileNameOf(std::string_view path);
// The folder part: the text before the last '/' ("." without one).
std::string FolderOf(std::string_view path);

// Copies a picked file into the applet folder, where the settings name it by
// its bare name, and returns that name. A copy that fails is told to the user
// ("Error ! Problem when copying file in applet directory") and gives
// nullopt. A file picked in the applet folder itself is not copied.
std::optional<std::string> CopyIntoAppletFolder(Desktop& desktop, std::string_view pickedPath,
                                                std::string_view appletFolder);

}  // namespace velk
