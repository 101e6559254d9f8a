// The shipped values of the picture, water, flag, tunnel, landscape and
// swarm applets: every page of their sequences accepts them, each section
// starts as a copy of its defaults, and the pictures they name ship with the
// applet and fit its size rules.

#include "core/imaging/image_size.h"
#include "core/markup/applet_markup.h"
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::EffectPageFixture;

constexpr std::string_view kApplets[] = {
    "WATER", "FLUID",    "LAKE",     "LENS",   "BUMP",     "DEFORM", "WARP",     "ROT",
    "FLAG",  "FLAGLOAD", "TMAPCUBE", "TUNNEL", "TUNNEL3D", "VOXEL",  "WORMHOLE", "FLOZOIDS"};

class EffectDefaultsTest : public EffectPageFixture {};

TEST_F(EffectDefaultsTest, EveryPageOfTheSequenceAcceptsTheDefaults) {
    for (std::string_view key : kApplets) {
        ExpectSequenceAcceptsDefaults(key);  // LENS, without a scroll text, leaves it off
        EXPECT_FALSE(BuildAppletMarkup(settings, key).empty()) << key;
    }
}

TEST_F(EffectDefaultsTest, SectionsStartAsCopiesAndSurviveASave) {
    ExpectSectionsStartAsCopiesAndSurviveASave(kApplets);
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
