/*
 * Edits a list box of picture names that live in the applet folder, together with three maps keyed
 * by picture name: link, status message and flip mode. Load and Save move the list and maps to and
 * from numbered settings keys (Image_1, Link_1, ...). AddImages, the move buttons and RemoveImage
 * change the list. ShowSelectedImage copies the selected picture's map values into the side
 * controls, and the Store methods and FieldLeft copy them back. Because the maps are keyed by name
 * rather than row, moving a row keeps its data, and two rows with the same name share it.
 */
#include "core/editors/image_list.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "core/editors/picked_file.h"
#include "core/imaging/image_size.h"
#include "core/text/ascii.h"

namespace velk {

namespace {

// With "Image_" and 3 this gives "Image_3".
std::string NumberedKey(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

// Reads a file through a small buffer, for sizing a picture without the
// reader's messages.
class StreamByteReader : public ByteReader {
  public:
    // A file that cannot be opened marks the reader failed at once, before any Fill.
    explicit StreamByteReader(const std::string& path)
        : file_(path, std::ios::binary), buffer_(4096) {
        if (!file_)
            SetFailed();
    }

  protected:
    std::span<const std::uint8_t> Fill(std::uint64_t offset) override {
        if (!file_.is_open())
            return {};
        // A previous read that hit the end of the file leaves eof and fail set, which would make
        // the seek and the next read do nothing until cleared.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        file_.read(reinterpret_cast<char*>(buffer_.data()),
                   static_cast<std::streamsize>(buffer_.size()));
        // A read near the end returns fewer bytes than the buffer holds; gcount gives how many
        // really arrived.
        const std::streamsize got = file_.gcount();
        if (got <= 0) {
            if (file_.bad())
                SetFailed();
            return {};
        }
        // The span points into the one reused buffer, so it holds only until the next Fill.
        return {buffer_.data(), static_cast<size_t>(got)};
    }

  private:
    std::ifstream file_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace

void ImageListEditor::ClearMaps() {
    links_.clear();
    messages_.clear();
    flips_.clear();
}

// A name with no entry gives an empty string, which Save then writes as an empty value.
std::string ImageListEditor::Lookup(const std::map<std::string, std::string>& map,
                                    const std::string& name) {
    const auto it = map.find(name);
    return it == map.end() ? std::string() : it->second;
}

int ImageListEditor::Count(const PageModel& model) const {
    return static_cast<int>(model.Get(ids_.list).items.size());
}

// The pointer aims into the list's items and holds only until the list next changes; nullptr means
// no valid selection.
const std::string* ImageListEditor::Selected(const PageModel& model) const {
    const Control& list = model.Get(ids_.list);
    if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size()))
        return nullptr;
    return &list.items[static_cast<size_t>(list.selected)];
}

void ImageListEditor::Load(PageModel& model, const SettingsStore& settings,
                           std::string_view section) {
    Control& list = model.Get(ids_.list);
    list.items.clear();
    list.selected = -1;
    ClearMaps();
    // Only non-empty values are stored, so a picture with no link keeps no map entry.
    auto remember = [&](std::map<std::string, std::string>& map, std::string_view prefix, int n,
                        const std::string& name) {
        std::string value = settings.ReadSetting(section, NumberedKey(prefix, n));
        if (!value.empty())
            map[name] = std::move(value);
    };
    for (int n = 1;; ++n) {
        // Cube-face lists read exactly kCubeFaces slots, empty names included; other lists stop at
        // the first empty Image_ key.
        if (style_.cubeFaces && n > kCubeFaces)
            break;
        std::string name = settings.ReadSetting(section, NumberedKey("Image_", n));
        if (name.empty() && !style_.cubeFaces)
            break;
        if (style_.links) {
            remember(links_, "Link_", n, name);
            remember(messages_, "StatusMsg_", n, name);
        }
        if (style_.flipModes)
            remember(flips_, "Flip_", n, name);
        list.items.push_back(std::move(name));
    }
    // A full set of faces leaves the add button disabled.
    if (style_.cubeFaces && ids_.add != kNoControl)
        model.Get(ids_.add).enabled = Count(model) < kCubeFaces;
}

void ImageListEditor::Save(const PageModel& model, SettingsStore& settings,
                           std::string_view section) const {
    const Control& list = model.Get(ids_.list);
    auto write = [&](std::string_view prefix, int n, std::string_view value) {
        // Each value is cut to kMaxSettingLength characters before it is written.
        settings.WriteSetting(section, NumberedKey(prefix, n), value.substr(0, kMaxSettingLength));
    };
    // Cube-face mode always writes all kCubeFaces Image_ slots, blank for missing faces, and
    // writes no Flip_ keys.
    if (style_.cubeFaces) {
        for (int n = 1; n <= kCubeFaces; ++n) {
            const size_t at = static_cast<size_t>(n - 1);
            const std::string name = at < list.items.size() ? list.items[at] : std::string();
            write("Image_", n, name);
            if (!style_.links)
                continue;
            // A face without its own link or message keeps what the file has.
            if (const auto it = links_.find(name); it != links_.end())
                write("Link_", n, it->second);
            if (const auto it = messages_.find(name); it != messages_.end())
                write("StatusMsg_", n, it->second);
        }
        return;
    }
    // Plain lists write one numbered group per row, in list order.
    int n = 1;
    for (const std::string& name : list.items) {
        write("Image_", n, name);
        if (style_.links) {
            write("Link_", n, Lookup(links_, name));
            write("StatusMsg_", n, Lookup(messages_, name));
        }
        if (style_.flipModes)
            write("Flip_", n, Lookup(flips_, name));
        ++n;
    }
    // The empty image ends the list; longer lists saved before stay behind it.
    write("Image_", n, "");
}

std::optional<PictureSize> ImageListEditor::AddImages(PageModel& model, Desktop& desktop,
                                                      const std::string& appletFolder) {
    FileDialogRequest request;
    request.filters = ImageFileFilters();
    request.mustExist = true;
    const std::vector<std::string> files = desktop.ChooseOpenFiles(request);
    if (files.empty())
        return std::nullopt;

    // A list that already holds pictures sets the reference size from its first picture, read in
    // the applet folder.
    const bool wasEmpty = Count(model) == 0;
    PictureSize reference;
    std::string extension;
    if (!wasEmpty) {
        const std::string first = appletFolder + "/" + model.Get(ids_.list).items.front();
        if (!ReadImageSize(desktop, first, extension, reference.width, reference.height))
            return std::nullopt;
    }
    auto refuse = [&](std::string_view message, MessageIcon icon) {
        desktop.ShowMessage(message, icon, MessageButtons::Ok);
        return std::nullopt;
    };

    std::optional<PictureSize> last;
    std::string lastName;
    for (size_t i = 0; i < files.size(); ++i) {
        PictureSize size;
        // A picture whose size cannot be read stops the loop but keeps the pictures already added.
        if (!ReadImageSize(desktop, files[i], extension, size.width, size.height))
            break;  // what was added so far still counts
        // Cube faces must be square, either 128 or 256 pixels on a side.
        if (style_.cubeFaces && !(size == PictureSize{128, 128} || size == PictureSize{256, 256}))
            return refuse(kCubeFaceSizeMessage, MessageIcon::Exclamation);
        // For an empty list the first chosen picture becomes the reference; every other one must
        // match it exactly.
        if (wasEmpty && i == 0) {
            reference = size;
        } else if (size != reference) {
            return refuse(kSameSizeMessage, MessageIcon::Exclamation);
        }
        // The check counts files chosen in this call, so the seventh one is refused after six were
        // copied and added.
        if (style_.cubeFaces && i >= static_cast<size_t>(kCubeFaces))
            return refuse(kMaxSixMessage, MessageIcon::Exclamation);
        const std::optional<std::string> name =
            CopyIntoAppletFolder(desktop, files[i], appletFolder);
        if (!name)
            return std::nullopt;
        Control& list = model.Get(ids_.list);
        // Several pictures chosen at once replace the list; one is appended.
        if (i == 0 && files.size() > 1) {
            // Clearing happens only after the first file has passed its checks and been copied, so
            // a refusal at the first file leaves the old list whole.
            list.items.clear();
            list.selected = -1;
        }
        list.items.push_back(*name);
        if (style_.cubeFaces && Count(model) >= kCubeFaces && ids_.add != kNoControl)
            model.Get(ids_.add).enabled = false;
        last = size;
        lastName = *name;
    }
    if (!last)
        return std::nullopt;

    // The row that a list box search from the second row on finds first.
    Control& list = model.Get(ids_.list);
    const size_t count = list.items.size();
    // k runs 1 to count, so row visits 1, 2, ..., count-1 and then 0: with three items the order
    // is 1, 2, 0, and a name found earlier in that order than the new row is the one selected.
    for (size_t k = 1; k <= count; ++k) {
        const size_t row = k % count;
        if (StartsWithIgnoreCase(list.items[row], lastName)) {
            list.selected = static_cast<int>(row);
            break;
        }
    }
    // Showing the new selection fills the side controls and enables the buttons that need one.
    ShowSelectedImage(model);
    if (ids_.remove != kNoControl)
        model.Get(ids_.remove).enabled = true;
    // The size of the last added picture is returned.
    return last;
}

void ImageListEditor::MoveImageUp(PageModel& model) {
    Control& list = model.Get(ids_.list);
    if (!Selected(model) || list.selected == 0)
        return;
    const size_t at = static_cast<size_t>(list.selected);
    std::swap(list.items[at], list.items[at - 1]);
    // The selection follows the moved picture.
    --list.selected;
}

void ImageListEditor::MoveImageDown(PageModel& model) {
    Control& list = model.Get(ids_.list);
    if (!Selected(model) || list.selected + 1 >= static_cast<int>(list.items.size()))
        return;
    const size_t at = static_cast<size_t>(list.selected);
    std::swap(list.items[at], list.items[at + 1]);
    ++list.selected;
}

void ImageListEditor::RemoveImage(PageModel& model) {
    Control& list = model.Get(ids_.list);
    if (!Selected(model))
        return;
    // The selection keeps its row number, so it now lands on the picture after the removed one.
    list.items.erase(list.items.begin() + list.selected);
    if (list.items.empty()) {
        list.selected = -1;
        // An emptied list also drops every stored link, message and flip mode.
        ClearMaps();
    } else if (list.selected >= static_cast<int>(list.items.size())) {
        // Removing the last row moves the selection up to the new last row.
        list.selected = static_cast<int>(list.items.size()) - 1;
    }
    ShowSelectedImage(model);
    // Any removal leaves room, so adding is allowed again.
    if (ids_.add != kNoControl)
        model.Get(ids_.add).enabled = true;
}

void ImageListEditor::ShowSelectedImage(PageModel& model) {
    const std::string* name = Selected(model);
    auto enable = [&](ControlId id) {
        if (id != kNoControl)
            model.Get(id).enabled = name != nullptr;
    };
    // With no selection the link and status boxes are emptied and disabled.
    if (style_.links) {
        if (ids_.link != kNoControl)
            model.Get(ids_.link).text = name ? Lookup(links_, *name) : std::string();
        if (ids_.status != kNoControl)
            model.Get(ids_.status).text = name ? Lookup(messages_, *name) : std::string();
        enable(ids_.link);
        enable(ids_.status);
    }
    if (style_.flipModes && ids_.flip != kNoControl) {
        enable(ids_.flip);
        if (name) {
            const auto it = flips_.find(*name);
            // A missing or unknown flip mode falls back to the first item and is stored at once,
            // so the shown picture always gets a map entry.
            if (it == flips_.end() || !model.SelectExact(ids_.flip, it->second)) {
                model.Get(ids_.flip).selected = 0;
                StoreFlipMode(model);
            }
        }
    }
    enable(ids_.moveUp);
    enable(ids_.moveDown);
    enable(ids_.remove);
}

void ImageListEditor::StoreImageLink(const PageModel& model) {
    // The box's text is stored under the selected picture's name, replacing any earlier value.
    if (const std::string* name = Selected(model); name && ids_.link != kNoControl)
        links_[*name] = model.Get(ids_.link).text;
}

void ImageListEditor::StoreImageStatus(const PageModel& model) {
    if (const std::string* name = Selected(model); name && ids_.status != kNoControl)
        messages_[*name] = model.Get(ids_.status).text;
}

// Returns true only when box is the link or status box, after storing its text; any other box, or
// a style without links, gives false and stores nothing.
bool ImageListEditor::FieldLeft(const PageModel& model, ControlId box) {
    if (!style_.links || box == kNoControl)
        return false;
    if (box == ids_.link) {
        StoreImageLink(model);
        return true;
    }
    if (box == ids_.status) {
        StoreImageStatus(model);
        return true;
    }
    return false;
}

void ImageListEditor::StoreFlipMode(const PageModel& model) {
    if (const std::string* name = Selected(model); name && ids_.flip != kNoControl)
        flips_[*name] = model.Get(ids_.flip).SelectedText();
}

std::optional<PictureSize> ImageListEditor::FirstImageSize(const PageModel& model,
                                                           const std::string& appletFolder) const {
    const Control& list = model.Get(ids_.list);
    // An empty list or an empty first name gives nullopt without touching the disk.
    if (list.items.empty() || list.items.front().empty())
        return std::nullopt;
    const std::string path = appletFolder + "/" + list.items.front();
    // Only a plain file: a pipe of that name would hold the page.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    StreamByteReader reader(path);
    if (reader.Failed())
        return std::nullopt;
    // The sizer's messages go into a stream that is thrown away, so no message box appears.
    std::ostringstream ignored;
    const ImageSizeResult result = SizeImage(reader, ignored);
    if (result.status != ImageSizeStatus::Ok)
        return std::nullopt;
    return PictureSize{result.width, result.height};
}

// Computes how far a mosaic of turning tiles grows past its first picture, side by side.
PictureSize MosaicSize(PictureSize first, int tilesWide, int tilesHigh) {
    const double w = first.width;
    const double h = first.height;
    // A tile count of 0 is taken as 1, so the division below never divides by zero.
    const double tx = tilesWide == 0 ? 1 : tilesWide;
    const double ty = tilesHigh == 0 ? 1 : tilesHigh;
    // How far the turning tiles reach past the picture; a divisor of 0 or
    // less means they never do.
    auto overhang = [](double side, double other, double tiles) {
        const double divisor = 512.0 - other / tiles;
        if (divisor <= 0.0)
            return 0.0;
        // For a 100 by 100 picture in 2 by 2 tiles: divisor 512 - 50 = 462, and ceil(50 - 25600 /
        // 462) = ceil(-5.41) = -5.
        return std::ceil(0.5 * side - 256.0 * side / divisor);
    };
    auto grown = [](int side, double reach) {
        if (reach >= 0.0)
            return side;
        // With a reach of -5 a side of 100 grows to 100 + 2 * 6 = 112; a reach of 0 or more keeps
        // the side as it is.
        const double value = side + 2.0 * (1.0 - reach);
        constexpr double kLargest = 1'000'000'000.0;
        // The cap keeps a huge value from overflowing the int conversion.
        return static_cast<int>(std::min(value, kLargest));
    };
    return {grown(first.width, overhang(w, h, tx)), grown(first.height, overhang(h, w, ty))};
}

}  // namespace velk
