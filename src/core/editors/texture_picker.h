#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/desktop/desktop.h"

// The 3D renderer's textures and light maps: square GIF pictures of 64 or
// 128 pixels, picked with "..." beside their boxes.
namespace velk {

inline constexpr std::string_view kGifOnlyMessage = "Only GIF image supported";
inline constexpr std::string_view kTextureSizeMessage = "Only 128x128 or 64x64 GIF images allowed!";

// Asks for a GIF file, checks its kind and size and copies it into folder.
// Its bare name, or nullopt when cancelled or refused (the user has been
// told why).
std::optional<std::string> PickTexture(Desktop& desktop, const std::string& folder);

}  // namespace velk
