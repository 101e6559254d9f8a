#pragma once

#include <iterator>
#include <string_view>

// What the ROT page's code (pages/image_effect_pages.cpp) shares with its
// table in rot.cpp: the rotate modes and which controls each one uses.
namespace velk::applets::rot {

// Numbered from 1 in the markup, an empty mode as 0.
inline constexpr std::string_view kModes[] = {"Zoom and rotate", "Rotate only",      "Zoom only",
                                              "Distort only",    "Zoom and distort", "Automatic"};

struct ModeUse {
    bool rotSpeed;
    bool zoomRange;
    bool zoomSpeed;
    bool distortion;
    bool pauses;
};
// clang-format off
inline constexpr ModeUse kModeUses[] = {
    // rot. speed, zoom range, zoom speed, distortion, pauses
    {true,  true,  true,  false, false},  // Zoom and rotate
    {true,  false, false, false, false},  // Rotate only
    {false, true,  true,  false, false},  // Zoom only
    {true,  false, false, true,  false},  // Distort only
    {true,  true,  true,  true,  false},  // Zoom and distort
    {true,  true,  true,  true,  true},   // Automatic
};
// clang-format on
static_assert(std::size(kModes) == std::size(kModeUses));

}  // namespace velk::applets::rot
