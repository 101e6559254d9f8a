#pragma once

#include <string_view>

// What the VELK3D pages' code (pages/velk3d_pages.cpp) shares with their
// tables in velk3d.cpp: the word lists and names that its rules look for.
namespace velk::applets::velk3d {

// clang-format off
// The lists, numbered from 0 in the markup.
inline constexpr std::string_view kRenderStyles[] = {
    "Plain texture", "Gouraud shading", "Phong shading", "Gaussian phong shading",
    "Transparent (light)", "Transparent (medium)", "Liquid texture", "Liquid gouraud shading",
    "Liquid phong shading", "Liquid transparent", "Reflects mirror view", "Particles",
    "Darker plain texture", "Metal shading", "Environment mapping"};
inline constexpr std::string_view kScripts[] = {"Objects", "Labyrinth"};
inline constexpr std::string_view kMainTypes[] = {"sphere", "sheet", "cone"};
inline constexpr std::string_view kChildTypes[] = {"Off", "Toroids", "Stretching spheres", "Cones"};
inline constexpr std::string_view kBackgrounds[] = {"black", "sphere", "colour"};
// clang-format on

// The script whose objects the script page sets.
inline constexpr std::string_view kObjects = kScripts[0];
inline constexpr std::string_view kObjectsCaption = "Velk 3D script \"Objects\" parameters";
inline constexpr std::string_view kLabyrinthCaption = "Velk 3D script \"Labyrinth\" parameters";
// The main object whose waving sheet the script page's sheet fields set.
inline constexpr std::string_view kSheet = kMainTypes[1];
// The child type that leaves the main object alone.
inline constexpr std::string_view kNoChild = kChildTypes[0];
// The backgrounds: motion blur only on black, the render style only on the
// sphere, the colour only on a coloured one.
inline constexpr std::string_view kBlackBackground = kBackgrounds[0];
inline constexpr std::string_view kSphereBackground = kBackgrounds[1];
inline constexpr std::string_view kColourBackground = kBackgrounds[2];

// Render styles that need a light map or the script "Objects", by position
// in kRenderStyles.
inline constexpr int kPhongShading = 2;
inline constexpr int kGaussianPhongShading = 3;
inline constexpr int kLiquidPhongShading = 8;
inline constexpr int kReflectsMirrorView = 10;
inline constexpr int kMetalShading = 13;

// The script page's two decimal ranges.
inline constexpr std::string_view kRotRange = "Error ! Parameter range is 0 .. 2.0";
inline constexpr std::string_view kAddRange = "Error ! Parameter range is 0.. 3.14";

// A texture box of the VELK3D page with its switch and its "..." button.
struct TextureRow {
    std::string_view check;  // empty for "Texture 0", which has no switch
    std::string_view box;
    std::string_view button;
    std::string_view key;
};
inline constexpr TextureRow kTextureRows[] = {
    {{}, "texture0", "texture0Browse", "Texture0"},
    {"texture1", "texture1Path", "texture1Browse", "Texture1"},
    {"texture2", "texture2Path", "texture2Browse", "Texture2"},
    {"phongMap", "phongMapPath", "phongMapBrowse", "PhongMap"},
    {"gaussMap", "gaussMapPath", "gaussMapBrowse", "GPhongMap"},
};

// The script page's controls that only the main object "sheet" uses, and
// those besides them that only the script "Objects" uses.
inline constexpr std::string_view kSheetFields[] = {
    "sheetHeight",    "sheetWidth",   "sheetNumX",    "sheetNumY",    "sheetAdd",
    "sheetAmplitude", "sheetPeriod1", "sheetPeriod2", "sheetFunction"};
inline constexpr std::string_view kObjectsOnly[] = {"rotX",   "rotY",       "rotZ",
                                                    "mirror", "lightBalls", "shadow"};

}  // namespace velk::applets::velk3d
