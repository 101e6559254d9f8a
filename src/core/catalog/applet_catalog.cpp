#include "core/catalog/applet_catalog.h"

#include <algorithm>
#include <array>

namespace velk {

namespace {

// clang-format off
constexpr std::array<AppletInfo, 30> kApplets{{
    {"BLUR",     PageKind::Blur,     "BLUR page",     "blur",     "fxblur.class",     "fxblur.html",     "",              "fxblur.txt",
     "This is a Java routine that can animate a sequence of GIF/JPG images. Unlike other animators, it also calculates the motion blur effect between frames resulting in an effect like a high speed camera. Note: GIF/JPG images must be identical sizes."},
    {"BUMP",     PageKind::Bump,     "BUMP page",     "bump",     "fxbump.class",     "fxbump.html",     "bumpscr.txt",   "fxbump.txt",
     "This applet gives an effect of a light source over a \"bumpy\" surface that casts a shadow in relation to the light source. Any size image will work, and you can have an optional bump-image if identical in size to the picture."},
    {"CFADE",    PageKind::Cfade,    "CFADE page",    "cfade",    "fxcfade.class",    "fxcfade.html",    "",              "fxcfade.txt",
     "This applet can execute a cross-fade between any GIF or JPG image, the only requirement is that all images must be same size."},
    {"FLAG",     PageKind::Flag,     "FLAG page",     "flag",     "fxflag.class",     "fxflag.html",     "flagscr.txt",   "fxflag.txt",
     "This applet can generate an animated waving flag in real time. You can choose from the flags of 34 nations which are included."},
    {"IFSFRACT", PageKind::Ifsfract, "IFSFRACT page", "ifsfract", "fxifsfract.class", "fxifsfract.html", "fracscr.txt",   "fxifsfract.txt",
     "This applet renders fractals by recursivly calculating a fractal-tree that morphs using sin and cos tabs. The applet is fully configurable regarding fractal generation and color palette."},
    {"LAKE",     PageKind::Lake,     "LAKE page",     "lake",     "fxlake.class",     "fxlake.html",     "lakescr.txt",   "fxlake.txt",
     "This applet generates a reflection effect under and GIF/JPG image. It looks like the other lake applets, but the reflection is calculated in real time and needs about ten times less memory."},
    {"LENS",     PageKind::Lens,     "LENS page",     "lens",     "fxlens.class",     "fxlens.html",     "",              "",
     "This applet can simulate a lens moving over any GIF or JPG image."},
    {"BLOBS",    PageKind::Blobs,    "BLOBS page",    "blobs",    "fxblobs.class",    "fxblobs.html",    "blobscr.txt",   "",
     "This applet can generate and animate a realtime \"blobs\" effect, a sort of \"light interference\" between lightballs."},
    {"CUBEMENU", PageKind::Cubemenu, "CUBEMENU page", "cubemenu", "fxcubemenu.class", "fxcubemenu.html", "cbmescr.txt",   "",
     "This applet is a modified version of the TMAPCUBE that works as a menu selector. Each face of the cube becomes a selectable link/menu option."},
    {"DEFORM",   PageKind::Deform,   "DEFORM page",   "deform",   "fxdeform.class",   "fxdeform.html",   "defscr.txt",    "",
     "This applet gives a continuous deforming effect to any GIF/JPG image."},
    {"FIRE",     PageKind::Fire,     "FIRE page",     "fire",     "fxfire.class",     "fxfire.html",     "firescr.txt",   "",
     "This applet generates and animates a realtime \"fire\" effect which is well known in the \"demo scene\" contest."},
    {"FLAGLOAD", PageKind::Flagload, "FLAGLOAD page", "flagload", "fxflagload.class", "fxflagload.html", "flaglscr.txt",  "",
     "This applet can generate an animated waving flag in real time using your own GIF/JPG flag sized to 50 X 33."},
    {"FLOZOIDS", PageKind::Flozoids, "FLOZOIDS page", "flozoids", "fxflozoids.class", "fxflozoids.html", "flozscr.txt",   "",
     "This applet animates an \"artificial life\" algorithm, where some of the\"flozoids\" appear to fly or swim around the image."},
    {"FLUID",    PageKind::Fluid,    "FLUID page",    "fluid",    "fxfluid.class",    "fxfluid.html",    "fluidscr.txt",  "",
     "This applet can simulate fluid wavings."},
    {"HUEROT",   PageKind::Huerot,   "HUEROT page",   "huerot",   "fxhuerot.class",   "fxhuerot.html",   "huerscr.txt",   "",
     "This applet continually changes the hue of any GIF/JPG image in a rotating sequence."},
    {"MANDEL",   PageKind::Mandel,   "MANDEL page",   "mandel2",  "fxmandel.class",   "fxmandel.html",   "",              "",
     "This applet can generate and animate a realtime Mandelbrot fractal."},
    {"LIFE2D",   PageKind::Life2d,   "LIFE2D page",   "life2d",   "fxlife2d.class",   "fxlife2d.html",   "lifescr.txt",   "",
     "This applet can generate and simulate in realtime an Artificial Life, using Conway algorythm... the result is a sort of unicellular life."},
    {"ROT",      PageKind::Rot,      "ROT page",      "rot",      "fxrot.class",      "fxrot.html",      "rotscr.txt",    "fxrot.txt",
     "This applet zooms and rotates any GIF/JPG image into distortion. The image must be sized to equal a power of 2 (64 X 64 pixels, 32 X 64 pixels,128 X 128 ...)."},
    {"PLASMA",   PageKind::Plasma,   "PLASMA page",   "plasma",   "fxplasma.class",   "fxplasma.html",   "plasmscr.txt",  "fxplasma.txt",
     "This applet can generate and animate a realtime \"plasma\" effect, well known in the \"demo scene\" contest."},
    {"TUNNEL",   PageKind::Tunnel,   "TUNNEL page",   "tunnel",   "fxtunnel.class",   "fxtunnel.html",   "tunnscr.txt",   "",
     "This applet can generate a texturemapped tunnel from any GIF/JPG image."},
    {"TMAPCUBE", PageKind::Tmapcube, "TMAPCUBE page", "tmapcube", "fxtmapcube.class", "fxtmapcube.html", "tcubescr.txt",  "",
     "This applet uses any GIF/JPG image as a texture map on the faces of a cube."},
    {"VOXEL",    PageKind::Voxel,    "VOXEL page",    "voxel",    "fxvoxel.class",    "fxvoxel.html",    "voxelscr.txt",  "",
     "This applet can generate a lightsourced voxel landscape in realtime."},
    {"TUNNEL3D", PageKind::Tunnel3d, "TUNNEL3D page", "tunnel3d", "fxtunnel3d.class", "fxtunnel3d.html", "tu3dscr.txt",   "",
     "This applet generates a texturemapped tunnel with 3D interior views from any GIF/JPG image."},
    {"WATER",    PageKind::Water,    "WATER page",    "water",    "fxwater.class",    "fxwater.html",    "waterscr.txt",  "fxwater.txt",
     "This applet makes any GIF/JPG image appear in clear \"liquid\" form, with drops falling on the image in an increasing tempo."},
    {"WARP",     PageKind::Warp,     "WARP page",     "warp",     "fxwarp.class",     "fxwarp.html",     "warpscr.txt",   "",
     "This applet creates a warp/spiraling effect on any GIF/JPG image. The image must be sized to equal a power of 2 (64 X 64 pixels, 32 X 64 pixels,128 X 128 ...). You can get a \"breathing image\" effect by changing the parameters."},
    {"WORMHOLE", PageKind::Wormhole, "WORMHOLE page", "wormhole", "fxwormhole.class", "fxwormhole.html", "wormscr.txt",   "",
     "This applet generates a wormhole effect in real time (often called a dot-tunnel)."},
    {"GALAXY",   PageKind::Galaxy,   "GALAXY page",   "galaxy",   "fxgalaxy.class",   "fxgalaxy.html",   "galascr.txt",   "",
     "This applet can generate and animate a realtime \"galaxy\" effect. This applet is fully parametrized, so you can generate all kinds of galaxies."},
    {"BOOKFLIP", PageKind::Bookflip, "BOOKFLIP page", "bookflip", "fxbookflip.class", "fxbookflip.html", "",              "",
     "This applet can execute a \"book flip\" transition between any identically sized GIF or JPG images. "},
    {"MOSAIC",   PageKind::Mosaic,   "MOSAIC page",   "mosaic",   "fxmosaic.class",   "fxmosaic.html",   "",              "",
     "This applet can execute a tiling transition among any identically sized GIF or JPG images."},
    {"VELK3D",   PageKind::Velk3d,   "VELK3D page",   "velk3d",   "fxvelk3d.class",   "fxvelk3d.html",   "velk3dscr.txt", "",
     "This applet can animate in realtime 3d ojects, even with shading and texture mapping, transparency, motion blur, fog. Some sample objects are provided: sphere, cone, waving sheet, labyrinth. "},
}};
// clang-format on

std::string JoinPath(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '/';
    out += b;
    return out;
}

}  // namespace

std::span<const AppletInfo> AllApplets() {
    return kApplets;
}

const AppletInfo* FindApplet(std::string_view key) {
    for (const AppletInfo& applet : kApplets) {
        if (applet.key == key)
            return &applet;
    }
    return nullptr;
}

std::vector<std::string> SortedAppletKeys() {
    std::vector<std::string> keys;
    for (const AppletInfo& applet : kApplets)
        keys.emplace_back(applet.key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string HelpFolder(std::string_view installDir) {
    return JoinPath(installDir, "Applet");
}

std::string AppletFolder(std::string_view installDir, std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return JoinPath(HelpFolder(installDir), applet ? applet->folder : key);
}

std::string DemoPageName(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return std::string(applet ? applet->demoPage : key);
}

std::string ScrollTextFileName(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return std::string(applet ? applet->scrollText : std::string_view());
}

std::string InfoTextPath(std::string_view installDir, std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    const std::string name = (applet && !applet->infoText.empty()) ? std::string(applet->infoText)
                                                                   : std::string(key) + ".TXT";
    return JoinPath(AppletFolder(installDir, key), name);
}

std::string AppletDescription(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return std::string(applet ? applet->description : std::string_view());
}

std::string MainClassName(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return std::string(applet ? applet->mainClass : std::string_view());
}

bool HasScrollText(std::string_view key) {
    return !ScrollTextFileName(key).empty();
}

}  // namespace velk
