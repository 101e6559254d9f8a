/*
 * Asks the user for a GIF and sizes it through ReadImageSize. Anything but a 64 x 64 or 128 x 128
 * GIF is refused with a stop message; otherwise the file is copied into the given folder.
 */
#include "core/editors/texture_picker.h"

#include "core/editors/picked_file.h"
#include "core/imaging/image_size.h"

namespace velk {

std::optional<std::string> PickTexture(Desktop& desktop, const std::string& folder) {
    FileDialogRequest request;
    request.filters = GifFileFilters();
    request.mustExist = true;
    const std::optional<std::string> file = desktop.ChooseOpenFile(request);
    if (!file)
        return std::nullopt;
    std::string kind;
    int width = 0;
    int height = 0;
    // ReadImageSize has already told the user why it failed, so nothing more is shown here.
    if (!ReadImageSize(desktop, *file, kind, width, height))
        return std::nullopt;
    // The kind comes from the file's header bytes, so a JPEG renamed to .gif is refused here.
    if (kind != kGifExtension) {
        desktop.ShowMessage(kGifOnlyMessage, MessageIcon::Stop, MessageButtons::Ok);
        return std::nullopt;
    }
    const bool square64 = width == 64 && height == 64;
    const bool square128 = width == 128 && height == 128;
    if (!square64 && !square128) {
        desktop.ShowMessage(kTextureSizeMessage, MessageIcon::Stop, MessageButtons::Ok);
        return std::nullopt;
    }
    return CopyIntoAppletFolder(desktop, *file, folder);
}

}  // namespace velk
