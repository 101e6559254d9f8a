#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalog/applet_catalog.h"
#include "core/controls/control_model.h"
#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

// The editor of the ordered picture lists (cross-fade, book flip, mosaic and
// the cube faces): a list box of bare file names with "Add...", "Move up",
// "Move down" and "Remove", and per picture a link, a status message and on
// the book flip a flip mode. Links, messages and modes are kept per file
// name, so a picture that appears twice shares them.
namespace velk {

inline constexpr std::string_view kCubeFaceSizeMessage =
    "Error ! Images width and height must be 128*128 or 256*256";
inline constexpr std::string_view kSameSizeMessage =
    "Error ! All images width and height must be the same";
inline constexpr std::string_view kMaxSixMessage = "Error ! Max 6 images";

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// What kind of list a page keeps.
struct ImageListStyle {
    // Six cube faces: pictures of 128 x 128 or 256 x 256, at most six, and
    // exactly six entries loaded and saved (empty ones too).
    bool cubeFaces = false;
    // A link and a status message per picture.
    bool links = true;
    // A flip mode per picture (book flip).
    bool flipModes = false;
};

// The page's controls the editor works on; kNoControl for those it lacks.
struct ImageListControls {
    ControlId list = kNoControl;  // list box
    ControlId add = kNoControl;
    ControlId moveUp = kNoControl;
    ControlId moveDown = kNoControl;
    ControlId remove = kNoControl;
    ControlId link = kNoControl;    // edit box
    ControlId status = kNoControl;  // edit box
    ControlId flip = kNoControl;    // drop-down list of the flip modes
};

class ImageListEditor {
  public:
    ImageListEditor(ImageListStyle style, ImageListControls controls)
        : style_(style), ids_(controls) {}

    // The numbered keys Image_<n>, Link_<n>, StatusMsg_<n> (Flip_<n>) of
    // section into the list and the maps. A sequence ends at the first empty
    // image; the cube reads exactly six. Nothing ends up selected.
    void Load(PageModel& model, const SettingsStore& settings, std::string_view section);
    // The list back into the numbered keys. A sequence ends with an empty
    // Image_<count+1>; the cube writes its six images and only the links and
    // messages it has.
    void Save(const PageModel& model, SettingsStore& settings, std::string_view section) const;

    // "Add...": pictures chosen in one dialog, checked for size and copied
    // into appletFolder. Returns the size of the last picture added when the
    // page's size fields are to follow it: at least one was added and no
    // refusal stopped the run.
    std::optional<PictureSize> AddImages(PageModel& model, Desktop& desktop,
                                         const std::string& appletFolder);
    void MoveImageUp(PageModel& model);
    void MoveImageDown(PageModel& model);
    void RemoveImage(PageModel& model);
    // After the selection changed: the selected picture's link, message and
    // mode, and which controls can be used.
    void ShowSelectedImage(PageModel& model);
    // The boxes' texts into the maps, for the selected picture.
    void StoreImageLink(const PageModel& model);
    void StoreImageStatus(const PageModel& model);
    void StoreFlipMode(const PageModel& model);
    // The user left the link or the message box: what it holds becomes the
    // selected picture's (typing alone stores nothing). False for any other
    // box.
    bool FieldLeft(const PageModel& model, ControlId box);

    int Count(const PageModel& model) const;
    // The first picture's size read from appletFolder without telling the
    // user anything; nullopt when the list is empty or it cannot be read.
    std::optional<PictureSize> FirstImageSize(const PageModel& model,
                                              const std::string& appletFolder) const;

  private:
    const std::string* Selected(const PageModel& model) const;
    static std::string Lookup(const std::map<std::string, std::string>& map,
                              const std::string& name);
    void ClearMaps();

    ImageListStyle style_;
    ImageListControls ids_;
    std::map<std::string, std::string> links_;
    std::map<std::string, std::string> messages_;
    std::map<std::string, std::string> flips_;
};

// The mosaic's applet size from its first picture and the tile counts (0
// counts as 1): the picture grows by a border where the tiles' turn would
// reach beyond it.
PictureSize MosaicSize(PictureSize first, int tilesWide, int tilesHigh);

}  // namespace velk
