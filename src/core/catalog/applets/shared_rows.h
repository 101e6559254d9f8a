/*
 * Supplies the constexpr pieces that the applet files build their tables from: decimal string
 * lists for list boxes, tip and error texts, small helpers that return preset FieldRow values, and
 * WithPictureList, which splices the shared picture-list controls between a page's own rows at
 * compile time. The helpers fix field names such as "image", "browse", "res" and "add". Check
 * rows, picker rules and MOSAIC's rescale entry refer to those names, so renaming one here means
 * renaming those references too. The extern AppletInfo declarations come before each applet file's
 * constexpr definition. Without them, a namespace-scope const object would have internal linkage,
 * so every applet file must include this header before defining its row.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/catalog/applet_catalog.h"

// What the applets' descriptions share: the number lists of their pages,
// the word lists of more than one applet, messages, and the rows that look
// the same on several pages.
namespace velk::applets {

// clang-format off
inline constexpr std::string_view k0to2[] = {"0", "1", "2"};
// Each kNtoM list holds the decimal strings N through M in order, and list controls take them as
// their choices. Resolution() always uses k1to8.
inline constexpr std::string_view k0to4[] = {"0", "1", "2", "3", "4"};
inline constexpr std::string_view k0to7[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
inline constexpr std::string_view k0to8[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::string_view k0to20[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                              "7",  "8",  "9",  "10", "11", "12", "13",
                                              "14", "15", "16", "17", "18", "19", "20"};
inline constexpr std::string_view k1to2[] = {"1", "2"};
inline constexpr std::string_view k1to3[] = {"1", "2", "3"};
inline constexpr std::string_view k1to5[] = {"1", "2", "3", "4", "5"};
inline constexpr std::string_view k1to6[] = {"1", "2", "3", "4", "5", "6"};
inline constexpr std::string_view k1to8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::string_view k1to9[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::string_view k1to10[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
inline constexpr std::string_view k1to15[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                              "11", "12", "13", "14", "15"};
// MANDEL's palette list draws from these 27 strings and defaults to "1".
inline constexpr std::string_view k1to27[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                              "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                              "19", "20", "21", "22", "23", "24", "25", "26", "27"};
inline constexpr std::string_view k2to6[] = {"2", "3", "4", "5", "6"};
inline constexpr std::string_view k2to8[] = {"2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::string_view k3to9[] = {"3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::string_view k5to20[] = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                              "13", "14", "15", "16", "17", "18", "19", "20"};

// FLAG and FLAGLOAD: the styles of painting, numbered from 0 in the markup.
inline constexpr std::string_view kFlagPatterns[] = {
    "Small dots", "Double dots", "Stars", "Stars with central hole", "Triangles",
    "Triple dots", "Triple dots dithered 1", "Triple dots dithered 2"};

// The picture list's and the cube faces' list box.
inline constexpr std::string_view kPictureListTip =
    "List of images: you can choose same image more than one time";

inline constexpr std::string_view kRange1to127 = "Error ! The parameter range is 1...127";
// ROT's picker rule for the main picture uses this message, and ROT's description also asks for
// power-of-two sizes.
inline constexpr std::string_view kPowersOfTwo =
    "Error ! The image size must be powers of 2, es: 64*64,128*64,256*128,16*16...";
// MOSAIC, ROT and TMAPCUBE pair this message with PickerSize::SizeByResolution and the "res"
// field.
inline constexpr std::string_view kBackgroundSize =
    "Error ! The background image width and height must equal the applet size divided by resolution";
// MOSAIC attaches this to the "add" button through a custom check. TMAPCUBE uses kSixFacesMessage
// in the same way.
inline constexpr std::string_view kAtLeastTwoPicturesMessage = "Error ! At least 2 pictures needed";
inline constexpr std::string_view kSixFacesMessage = "Error ! Image must be 6";
inline constexpr std::string_view kSpeedRange = "Error ! The speed value range is 1..255";
inline constexpr std::string_view kHoldTime = "\"Hold\" time for images between fades";

// The picture box and its "Browse..." of the pages that show one picture.
constexpr FieldRow ImageBox(std::string_view caption, std::string_view key, int row) {
    // The field name is always "image", whatever caption and key are passed. ROT's
    // Required("image") row and its first picker rule depend on that name.
    return Edit("image", caption, {}, row).Text(key).Max(kPathLength).Tip("Image to manipulate").Span(4);
}
constexpr FieldRow ImageBrowse(int row) {
    // The button is named "browse", which is the name ROT's first picker rule reads.
    return Button("browse", "Browse...", {}, row).Tip("Search for image file");
}
// The same pair as the LAKE, LENS and BUMP pages label it.
constexpr FieldRow ImageFileBox(int row) {
    // Uses the same field name "image" as ImageBox, but the key is fixed to "ImageFile", so no
    // page can store it under another key.
    return Edit("image", "Image file", {}, row).Text("ImageFile").Max(kPathLength).Tip("Filename of the picture to display").Span(4);
}
constexpr FieldRow FileBrowse(int row) {
    return Button("browse", "Browse...", {}, row).Tip("Browse for file/path");
}
constexpr FieldRow Resolution(std::string_view parent, int row) {
    // Named "res", with key "Res" and default "1". Picker rules name "res" in .other, and MOSAIC's
    // rescale entry names it too.
    return List("res", "Resolution", k1to8, parent, row).Flags(kSorted).Item("Res", "1").Tip("Resolution of applet/image");
}
constexpr FieldRow BackgroundColour(std::string_view parent, int row) {
    // Stores under BackColorR/G/B, the keys that the backr, backg and backb markup rows read in
    // MOSAIC, ROT and TMAPCUBE.
    return ColourButton("backColour", "Background color...", parent, row).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color");
}
constexpr FieldRow ListBox(std::string_view name, std::string_view parent, int row) {
    // Built with designated initializers, so every other FieldRow member keeps its default.
    // Callers chain Stored, Tip and Span onto the result.
    return {.name = name, .kind = ControlKind::ListBox, .parent = parent, .row = row};
}

// The picture list's controls on the CFADE, BOOKFLIP, MOSAIC and CUBEMENU
// pages: the list and its buttons in the group "images", then the selected
// picture's link and status message.
inline constexpr std::string_view kSelectedImageTip = "Link associated to selected image";
// Ten rows in a fixed order. MOSAIC's custom check refers to the name "add", and the link and
// status boxes sit under "images" alongside the list.
inline constexpr std::array kPictureListControls{
    ListBox("list", "images", 0).Stored(Store::Custom).Tip(kPictureListTip).Span(3),
    Group("listButtons", {}, "images", 0),
    Button("add", "Add...", "listButtons", 0).Tip("Select images to add to list"),
    Button("moveUp", "Move up", "listButtons", 1).Tip("Move up the selected image"),
    Button("moveDown", "Move down", "listButtons", 2).Tip("Move down the selected image"),
    Button("remove", "Remove", "listButtons", 3).Tip("Remove image from list"),
    Label("linkLabel", "Current selected image link (http:// if not same site)", "images", 1),
    Edit("link", {}, "images", 2).Tip(kSelectedImageTip),
    Label("statusLabel", "Status message for selected image", "images", 3),
    Edit("status", {}, "images", 4).Tip(kSelectedImageTip),
};

// The fields before the picture list, the list's controls, the fields after it.
template <size_t Before, size_t After>
constexpr auto WithPictureList(const std::array<FieldRow, Before>& before,
                               const std::array<FieldRow, After>& after) {
    // The size is fixed at compile time as the sum of the three parts; for MOSAIC that is 7 + 10 +
    // 8 = 25. The {} value-initializes every slot before any assignment.
    std::array<FieldRow, Before + kPictureListControls.size() + After> all{};
    size_t n = 0;
    for (const FieldRow& f : before) all[n++] = f;
    for (const FieldRow& f : kPictureListControls) all[n++] = f;
    // Copying in this order puts the page's before-rows first and keeps the given order within
    // each part. n ends equal to the array's size, so no slot is left at its default.
    for (const FieldRow& f : after) all[n++] = f;
    return all;
}
// clang-format on

// The applets' rows, one file each in this folder.
extern const AppletInfo kBlur;
extern const AppletInfo kBump;
extern const AppletInfo kCfade;
extern const AppletInfo kFlag;
extern const AppletInfo kIfsfract;
extern const AppletInfo kLake;
extern const AppletInfo kLens;
extern const AppletInfo kBlobs;
extern const AppletInfo kCubemenu;
extern const AppletInfo kDeform;
extern const AppletInfo kFire;
extern const AppletInfo kFlagload;
extern const AppletInfo kFlozoids;
extern const AppletInfo kFluid;
extern const AppletInfo kHuerot;
extern const AppletInfo kMandel;
extern const AppletInfo kLife2d;
extern const AppletInfo kRot;
extern const AppletInfo kPlasma;
extern const AppletInfo kTunnel;
extern const AppletInfo kTmapcube;
extern const AppletInfo kVoxel;
extern const AppletInfo kTunnel3d;
extern const AppletInfo kWater;
extern const AppletInfo kWarp;
extern const AppletInfo kWormhole;
extern const AppletInfo kGalaxy;
extern const AppletInfo kBookflip;
extern const AppletInfo kMosaic;
extern const AppletInfo kVelk3d;

}  // namespace velk::applets
