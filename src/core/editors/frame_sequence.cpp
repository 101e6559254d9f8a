/*
 * Lets the user pick a numbered run of pictures or one sound and copies each into the applet
 * folder. PickFrames checks and copies the chosen files one at a time, then derives the name
 * prefix from the last file and reads its type and size. Any refusal shows a message and ends with
 * nullopt.
 */
#include "core/editors/frame_sequence.h"

#include <vector>

#include "core/editors/picked_file.h"
#include "core/imaging/image_size.h"

namespace velk {

namespace {

constexpr size_t kExtensionLength = 4;

bool EndsWithFrameNumber(std::string_view path) {
    if (path.size() <= kExtensionLength)
        return false;
    // The character just before the four-character extension must be a digit: for "frame1.jpg"
    // that is the '1'.
    const char c = path[path.size() - kExtensionLength - 1];
    return c >= '0' && c <= '9';
}

size_t DigitsOf(int count) {
    size_t digits = 1;
    // For 12 the loop runs once, giving 2 digits; any count below 10, including 0 or less, gives
    // 1.
    for (int n = count; n >= 10; n /= 10)
        ++digits;
    return digits;
}

}  // namespace

std::string FramePrefix(std::string_view name, int count) {
    // For "frame12.jpg" and a count of 12 the cut is 4 + 2 = 6 characters, leaving "frame"; a name
    // no longer than the cut gives an empty prefix.
    const size_t cut = kExtensionLength + DigitsOf(count);
    return std::string(name.substr(0, name.size() > cut ? name.size() - cut : 0));
}

std::optional<FrameSequence> PickFrames(Desktop& desktop, const std::string& folder) {
    FileDialogRequest request;
    request.filters = ImageFileFilters();
    request.mustExist = true;
    const std::vector<std::string> files = desktop.ChooseOpenFiles(request);
    if (files.empty())
        return std::nullopt;
    // Each file is checked and then copied before the next one is looked at, so a bad name stops
    // the loop partway.
    for (const std::string& file : files) {
        if (!EndsWithFrameNumber(file)) {
            desktop.ShowMessage(kSequentialNameMessage, MessageIcon::Exclamation,
                                MessageButtons::Ok);
            return std::nullopt;
        }
        if (!CopyIntoAppletFolder(desktop, file, folder))
            return std::nullopt;
    }
    // The count is checked only after every file has been copied.
    if (files.size() < 2) {
        desktop.ShowMessage(kMoreThanOneFrameMessage, MessageIcon::Exclamation, MessageButtons::Ok);
        return std::nullopt;
    }
    FrameSequence sequence;
    sequence.count = static_cast<int>(files.size());
    sequence.prefix = FramePrefix(FileNameOf(files.back()), sequence.count);
    // The type, width and height all come from the last chosen file.
    if (!ReadImageSize(desktop, files.back(), sequence.type, sequence.width, sequence.height))
        return std::nullopt;
    return sequence;
}

std::optional<std::string> PickSound(Desktop& desktop, const std::string& folder) {
    FileDialogRequest request;
    request.filters = SoundFileFilters();
    request.mustExist = true;
    const std::optional<std::string> file = desktop.ChooseOpenFile(request);
    if (!file)
        return std::nullopt;
    // The copy's own result is passed on, so a failed copy also yields nullopt.
    return CopyIntoAppletFolder(desktop, *file, folder);
}

}  // namespace velk
