/*
 * Wraps another desktop so that each file dialog starts in a chosen folder and each successful
 * choice records its folder in the application section of the settings. The folder is read before
 * a dialog opens and written after it closes; every other call passes straight through.
 */
#include "core/desktop/remembered_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velk {

FileDialogRequest FolderRememberingDesktop::WithStartFolder(
    const FileDialogRequest& request) const {
    FileDialogRequest started = request;
    // A folder the caller asked for wins over the remembered one.
    if (!started.initialDirectory.empty())
        return started;
    std::string folder = settings_.ReadSetting(kApplicationSection, kLastFolderKey);
    std::error_code ec;
    // A remembered folder that no longer exists falls back to HOME, or to an empty folder when
    // HOME is unset; the error_code overload keeps a failed check from throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        const char* home = std::getenv("HOME");
        folder = home ? home : "";
    }
    started.initialDirectory = folder;
    return started;
}

void FolderRememberingDesktop::Remember(const std::string& chosenFile) {
    // A bare file name has an empty parent, which is skipped below.
    const std::string folder = std::filesystem::path(chosenFile).parent_path().string();
    // A setting holds 99 characters: a longer folder would come back cut,
    // naming some other place; the previous one is the better guess then.
    if (folder.empty() || folder.size() > kMaxSettingLength)
        return;
    // Writing only on a change spares the settings a rewrite after each dialog.
    if (settings_.ReadSetting(kApplicationSection, kLastFolderKey) != folder)
        settings_.WriteSetting(kApplicationSection, kLastFolderKey, folder);
}

std::optional<std::string> FolderRememberingDesktop::ChooseOpenFile(
    const FileDialogRequest& request) {
    auto file = desktop_.ChooseOpenFile(WithStartFolder(request));
    if (file)
        Remember(*file);
    return file;
}

std::vector<std::string> FolderRememberingDesktop::ChooseOpenFiles(
    const FileDialogRequest& request) {
    auto files = desktop_.ChooseOpenFiles(WithStartFolder(request));
    // Only the folder of the first chosen file is kept.
    if (!files.empty())
        Remember(files.front());
    return files;
}

std::optional<std::string> FolderRememberingDesktop::ChooseSaveFile(
    const FileDialogRequest& request) {
    auto file = desktop_.ChooseSaveFile(WithStartFolder(request));
    if (file)
        Remember(*file);
    return file;
}

}  // namespace velk
