/*
 * Answers every catalog question from one fixed array of applet rows, walked in list order. Each
 * lookup falls back to the key itself or to an empty string when the key is unknown. Paths are the
 * install directory, "Applet", the applet's folder and a file name, joined with '/'.
 */
#include "core/catalog/applet_catalog.h"

#include <algorithm>

#include "core/catalog/applets/shared_rows.h"

namespace velk {

namespace {

// The order in which the applets are added to the applet list.
constexpr const AppletInfo* kApplets[] = {
    &applets::kBlur,     &applets::kBump,     &applets::kCfade,    &applets::kFlag,
    &applets::kIfsfract, &applets::kLake,     &applets::kLens,     &applets::kBlobs,
    &applets::kCubemenu, &applets::kDeform,   &applets::kFire,     &applets::kFlagload,
    &applets::kFlozoids, &applets::kFluid,    &applets::kHuerot,   &applets::kMandel,
    &applets::kLife2d,   &applets::kRot,      &applets::kPlasma,   &applets::kTunnel,
    &applets::kTmapcube, &applets::kVoxel,    &applets::kTunnel3d, &applets::kWater,
    &applets::kWarp,     &applets::kWormhole, &applets::kGalaxy,   &applets::kBookflip,
    &applets::kMosaic,   &applets::kVelk3d,
};

// Always puts exactly one '/' between the parts, even when a is empty or already ends in one;
// JoinPath("", "Applet") gives "/Applet".
std::string JoinPath(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '/';
    out += b;
    return out;
}

}  // namespace

AppletList AllApplets() {
    return AppletList(kApplets);
}

const AppletInfo* FindApplet(std::string_view key) {
    for (const AppletInfo* applet : kApplets) {
        if (applet->key == key)
            return applet;
    }
    return nullptr;
}

// Gives the first page of that kind, checking applets in list order and pages in each applet's
// order. owner is written only on a match, so it keeps its old value when nullptr is returned.
const OwnPage* FindOwnPage(PageKind kind, const AppletInfo** owner) {
    for (const AppletInfo* applet : kApplets) {
        for (const OwnPage& page : applet->pages) {
            if (page.kind != kind)
                continue;
            if (owner)
                *owner = applet;
            return &page;
        }
    }
    return nullptr;
}

std::vector<std::string> SortedAppletKeys() {
    std::vector<std::string> keys;
    for (const AppletInfo* applet : kApplets)
        keys.emplace_back(applet->key);
    // std::sort on std::string compares character by character, and a prefix sorts first, so
    // "TUNNEL" comes before "TUNNEL3D".
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string HelpFolder(std::string_view installDir) {
    return JoinPath(installDir, "Applet");
}

std::string AppletFolder(std::string_view installDir, std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    // An unknown key becomes its own folder name: AppletFolder("/opt/v", "XYZ") gives
    // "/opt/v/Applet/XYZ".
    return JoinPath(HelpFolder(installDir), applet ? applet->folder : key);
}

std::string DemoPageName(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    // An unknown key stands for its own demo page name.
    return std::string(applet ? applet->demoPage : key);
}

std::string ScrollTextFileName(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return std::string(applet ? applet->scrollText : std::string_view());
}

std::string InfoTextPath(std::string_view installDir, std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    // An unknown key and a row with an empty infoText both fall back to the key plus ".TXT"; key
    // "FOO" gives "FOO.TXT" in the folder AppletFolder gives for it.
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
