#pragma once

#include <string_view>

// What publishing (publish/publishing.h) copies for an applet besides the
// page, the shared classes, the over image and the scroll text, in copy
// order. A data file copied to the web folder gets its data script beside it.
namespace velk {

enum class CopyKind : unsigned char {
    File,                // a fixed file name
    Setting,             // the file a setting names, copied without a test
    SettingUnlessNo,     // ... unless the value is "NO"
    SettingIfGiven,      // ... unless the value is empty or "NO"
    SettingUnlessEmpty,  // ... unless the value is empty
    ImageList,           // Image_1, Image_2, ... up to the first empty or "NO"
    FrameSequence,       // NumImages frames named ImgsValue + n + FormatValue
};

struct CopyItem {
    CopyKind kind;
    std::string_view name;  // file name or settings key
};

constexpr CopyItem File(std::string_view name) {
    return {CopyKind::File, name};
}
constexpr CopyItem FileOf(std::string_view key) {
    return {CopyKind::Setting, key};
}
constexpr CopyItem FileOfUnlessNo(std::string_view key) {
    return {CopyKind::SettingUnlessNo, key};
}
constexpr CopyItem FileOfIfGiven(std::string_view key) {
    return {CopyKind::SettingIfGiven, key};
}
constexpr CopyItem FileOfUnlessEmpty(std::string_view key) {
    return {CopyKind::SettingUnlessEmpty, key};
}
inline constexpr CopyItem kImageListFiles{CopyKind::ImageList, "Image_"};
inline constexpr CopyItem kFrameFiles{CopyKind::FrameSequence, {}};
// The background picture that the markup hands an applet: a page that names
// it needs it beside it, so it travels when one is set.
inline constexpr CopyItem kBackImageFile = FileOfIfGiven("BackImage");

}  // namespace velk
