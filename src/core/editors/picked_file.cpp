/*
 * Supplies the file-dialog filter lists the pickers hand to the desktop, splits a chosen path at
 * its last '/', and copies the chosen file into the applet folder under its bare name, telling the
 * user when the copy fails.
 */
#include "core/editors/picked_file.h"

#include "core/publish/publishing.h"

namespace velk {

std::vector<FileFilter> ImageFileFilters() {
    return {{"Image file (*.jpg; *.gif)", "*.jpg *.gif"}, {"All files (*.*)", "*"}};
}

std::vector<FileFilter> GifFileFilters() {
    return {{"GIF Image file (*.gif)", "*.gif"}, {"All files (*.*)", "*"}};
}

std::vector<FileFilter> SoundFileFilters() {
    return {{"Sun audio file format (*.au)", "*.au"}};
}

std::string FileNameOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    // Without a '/' the whole path is the name; a path ending in '/' gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos)
        return ".";
    // "pics/a.gif" gives "pics", "/a.gif" gives "/" so a file at the root keeps its folder, and
    // "a.gif" gives ".".
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

std::optional<std::string> CopyIntoAppletFolder(Desktop& desktop, std::string_view pickedPath,
                                                std::string_view appletFolder) {
    std::string name = FileNameOf(pickedPath);
    if (!CopyOneFile(FolderOf(pickedPath), appletFolder, name)) {
        desktop.ShowMessage(kCopyIntoAppletFolderMessage, MessageIcon::Stop, MessageButtons::Ok);
        return std::nullopt;
    }
    return name;
}

}  // namespace velk
