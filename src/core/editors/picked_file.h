#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/desktop/desktop.h"

// What the picture and sound pickers share: the dialog filters and the split
// of a chosen path into its folder and bare name.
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

}  // namespace velk
