// The shipped values of the picture, water, flag, tunnel, landscape and
// swarm applets: every page of their sequences accepts them, each section
// starts as a copy of its defaults, and the pictures they name ship with the
// applet and fit its size rules.

#include <cctype>
#include <sstream>

#include "core/app/navigation.h"
#include "core/imaging/image_size.h"
#include "core/markup/applet_markup.h"
#include "core/settings/ini_document.h"
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::EffectPageFixture;
using test::ReadFile;

constexpr std::string_view kApplets[] = {
    "WATER", "FLUID",    "LAKE",     "LENS",   "BUMP",     "DEFORM", "WARP",     "ROT",
    "FLAG",  "FLAGLOAD", "TMAPCUBE", "TUNNEL", "TUNNEL3D", "VOXEL",  "WORMHOLE", "FLOZOIDS"};

class EffectDefaultsTest : public EffectPageFixture {
  protected:
    // The pages "Next" walks through from the own page to the publish page.
    std::vector<PageKind> Sequence(std::string_view key) {
        std::vector<PageKind> kinds;
        const bool scrollText = HasScrollText(key);
        PageKind kind = NextPageKind(PageKind::AppletSelection, key, scrollText);
        while (kind != PageKind::Publish) {
            kinds.push_back(kind);
            kind = NextPageKind(kind, key, scrollText);
        }
        return kinds;
    }

    // The keys of the applet's settings file, in their order.
    static std::vector<std::string> KeysOf(std::string_view key) {
        std::string name(key);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::istringstream lines(
            ReadFile(std::filesystem::path(VELK_SOURCE_DATA_DIR) / "settings" / (name + ".ini")));
        std::vector<std::string> keys;
        std::string line;
        bool inDefaults = false;
        while (std::getline(lines, line)) {
            if (line.starts_with("["))
                inDefaults = line == "[" + std::string(key) + "_DEF]";
            else if (inDefaults && line.find('=') != std::string::npos)
                keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
};

TEST_F(EffectDefaultsTest, EveryPageOfTheSequenceAcceptsTheDefaults) {
    for (std::string_view key : kApplets) {
        context.scrollText = false;  // LENS, without a scroll text, leaves it so
        for (PageKind kind : Sequence(key)) {
            SCOPED_TRACE(std::string(key) + ", " + std::string(PageKindName(kind)));
            Open(kind, key);
            EXPECT_EQ(Refusal(), "");
            page->LoadValues(true);
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(Refusal(), "");
        }
        EXPECT_EQ(context.scrollText, HasScrollText(key)) << key;
        EXPECT_FALSE(BuildAppletMarkup(settings, key).empty()) << key;
    }
}

TEST_F(EffectDefaultsTest, SectionsStartAsCopiesAndSurviveASave) {
    const IniDocument shipped =
        IniDocument::Parse(ReadFile(std::filesystem::path(VELK_STAGED_DATA_DIR) / "appletw.ini"));
    for (std::string_view key : kApplets) {
        SCOPED_TRACE(key);
        const std::string defaults = std::string(key) + "_DEF";
        const std::vector<std::string> keys = KeysOf(key);
        ASSERT_GT(keys.size(), 10u);
        for (const std::string& name : keys)
            EXPECT_EQ(shipped.Find(key, name), shipped.Find(defaults, name)) << name;
        // Saving every page from the defaults writes back the same values.
        for (PageKind kind : Sequence(key)) {
            Open(kind, key);
            page->LoadValues(true);
            page->SaveValues();
        }
        const IniDocument saved = IniDocument::Parse(ReadFile(dir / "appletw.ini"));
        for (const std::string& name : keys)
            EXPECT_EQ(saved.Find(key, name), shipped.Find(defaults, name)) << name;
    }
}

TEST_F(EffectDefaultsTest, ShippedPicturesFitTheSizeRules) {
    struct Case {
        const char* key;
        const char* folder;
        const char* fileKey;
        int widthFactor;   // applet size = picture size x factor x resolution
        int heightFactor;  // 0: the applet size is the user's
    } cases[] = {
        {"WATER", "water", "ImageFile", 1, 1},     {"LAKE", "lake", "ImageFile", 1, 2},
        {"LENS", "lens", "ImageFile", 1, 1},       {"BUMP", "bump", "ImageFile", 1, 1},
        {"DEFORM", "deform", "Image", 1, 1},       {"WARP", "warp", "ImageFile", 0, 0},
        {"ROT", "rot", "ImageFile", 0, 0},         {"FLAGLOAD", "flagload", "FlagLoad", 0, 0},
        {"TUNNEL", "tunnel", "ImageFile", 0, 0},   {"TUNNEL3D", "tunnel3d", "ImageFile", 0, 0},
        {"TMAPCUBE", "tmapcube", "Image_1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = Read(c.key, c.fileKey);
        const std::string path =
            std::string(VELK_SOURCE_DATA_DIR) + "/Applet/" + c.folder + "/" + name;
        std::string extension;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(ReadImageSize(desktop, path, extension, w, h)) << path;
        const std::string key = c.key;
        if (c.widthFactor != 0) {
            const int res = key == "LENS" ? 1 : std::stoi(Read(c.key, "Res"));
            EXPECT_EQ(Read(c.key, "Width"), std::to_string(w * c.widthFactor * res));
            EXPECT_EQ(Read(c.key, "Height"), std::to_string(h * c.heightFactor * res));
        }
        auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
        if (key == "WARP" || key == "ROT") {
            EXPECT_TRUE(powerOfTwo(w) && powerOfTwo(h));
        }
        if (key == "FLAGLOAD") {
            EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), "50x33");
        }
        if (key == "TUNNEL") {
            EXPECT_EQ(Read(c.key, "ImageWidth") + "x" + Read(c.key, "ImageHeight"),
                      std::to_string(w) + "x" + std::to_string(h));
        }
        if (key == "TMAPCUBE") {
            for (int n = 1; n <= 6; ++n) {
                const std::string face = std::string(VELK_SOURCE_DATA_DIR) + "/Applet/tmapcube/" +
                                         Read(c.key, "Image_" + std::to_string(n));
                ASSERT_TRUE(ReadImageSize(desktop, face, extension, w, h)) << face;
                EXPECT_TRUE(w == h && (w == 128 || w == 256)) << face;
            }
        }
    }
}

}  // namespace
}  // namespace velk
