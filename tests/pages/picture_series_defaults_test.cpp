// The shipped values of CFADE, BOOKFLIP, MOSAIC, CUBEMENU, BLUR and VELK3D:
// every page of their sequences accepts them, each section starts as a copy
// of its defaults and survives a save, the pictures they name ship with the
// applet and agree with the stored sizes; and the VELK3D sequence in the
// wizard.

#include "core/app/wizard.h"
#include "core/editors/image_list.h"
#include "core/imaging/image_size.h"
#include "core/markup/applet_markup.h"
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::EffectPageFixture;

constexpr std::string_view kApplets[] = {"CFADE",    "BOOKFLIP", "MOSAIC",
                                         "CUBEMENU", "BLUR",     "VELK3D"};

class PictureSeriesDefaultsTest : public EffectPageFixture {
  protected:
    // The size of a picture shipped in the applet's folder.
    PictureSize Shipped(std::string_view folder, const std::string& name) {
        const std::string path =
            std::string(VELK_SOURCE_DATA_DIR) + "/Applet/" + std::string(folder) + "/" + name;
        std::string kind;
        PictureSize size;
        EXPECT_TRUE(ReadImageSize(desktop, path, kind, size.width, size.height)) << path;
        return size;
    }
    std::string Text(PictureSize size) {
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }
    std::string Stored(std::string_view key) {
        return Read(key, "Width") + "x" + Read(key, "Height");
    }
};

TEST_F(PictureSeriesDefaultsTest, EveryPageOfTheSequenceAcceptsTheDefaults) {
    for (std::string_view key : kApplets) {
        ExpectSequenceAcceptsDefaults(key);
        EXPECT_FALSE(BuildAppletMarkup(settings, key).empty()) << key;
    }
}

TEST_F(PictureSeriesDefaultsTest, SectionsStartAsCopiesAndSurviveASave) {
    ExpectSectionsStartAsCopiesAndSurviveASave(kApplets);
}

TEST_F(PictureSeriesDefaultsTest, ShippedPicturesAgreeWithTheSizes) {
    // The lists: every picture of one size, which (with the resolution 1)
    // gives the applet size.
    for (const auto& [key, folder] :
         {std::pair{"CFADE", "cfade"}, std::pair{"BOOKFLIP", "bookflip"},
          std::pair{"MOSAIC", "mosaic"}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Read(key, "Res"), "1");
        const PictureSize first = Shipped(folder, Read(key, "Image_1"));
        for (int n = 2; !Read(key, "Image_" + std::to_string(n)).empty(); ++n)
            EXPECT_EQ(Shipped(folder, Read(key, "Image_" + std::to_string(n))), first);
        std::string expected = Text(first);
        if (std::string_view(key) == "BOOKFLIP") {
            expected = Text({first.width, first.height + std::stoi(Read(key, "ExtraH"))});
        } else if (std::string_view(key) == "MOSAIC") {
            expected = Text(MosaicSize(first, std::stoi(Read(key, "TilesWidth")),
                                       std::stoi(Read(key, "TilesHeight"))));
        }
        EXPECT_EQ(Stored(key), expected);
    }
    for (int n = 1; n <= kCubeFaces; ++n) {
        const PictureSize face =
            Shipped("cubemenu", Read("CUBEMENU", "Image_" + std::to_string(n)));
        EXPECT_TRUE((face == PictureSize{128, 128} || face == PictureSize{256, 256})) << n;
    }
    // The frames, all of one size, doubled when "Double size" is on.
    const int frames = std::stoi(Read("BLUR", "NumImages"));
    const std::string format = Read("BLUR", "FormatValue");
    const PictureSize frame = Shipped("blur", Read("BLUR", "ImgsValue") + "1" + format);
    for (int n = 2; n <= frames; ++n) {
        EXPECT_EQ(Shipped("blur", Read("BLUR", "ImgsValue") + std::to_string(n) + format), frame);
    }
    const int factor = Read("BLUR", "DoubleSize") == "YES" ? 2 : 1;
    EXPECT_EQ(Stored("BLUR"), Text({factor * frame.width, factor * frame.height}));
    for (const char* sound : {"AudioPing", "AudioPong"}) {
        EXPECT_TRUE(std::filesystem::exists(std::string(VELK_SOURCE_DATA_DIR) + "/Applet/blur/" +
                                            Read("BLUR", sound)));
    }
    // The renderer's textures: square GIFs.
    for (const char* texture : {"Texture0", "Texture1", "Texture2", "PhongMap", "GPhongMap"}) {
        const PictureSize size = Shipped("velk3d", Read("VELK3D", texture));
        EXPECT_TRUE((size == PictureSize{64, 64} || size == PictureSize{128, 128})) << texture;
        EXPECT_TRUE(Read("VELK3D", texture).ends_with(".gif")) << texture;
    }
}

class Velk3dWizardTest : public EffectPageFixture {
  protected:
    Velk3dWizardTest() { wizard = std::make_unique<Wizard>(settings, desktop, installDir); }
    std::unique_ptr<Wizard> wizard;
};

TEST_F(Velk3dWizardTest, ScriptPageGoesBackWithoutItsChecks) {
    settings.WriteSetting("", "LastApplet", "VELK3D");
    settings.WriteSetting("VELK3D", "PhongMap", "");
    settings.WriteSetting("VELK3D", "LightBalls", "0");
    settings.WriteSetting("VELK3D", "MainRender", "Phong shading");
    wizard->Open();
    wizard->NextStep();
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Velk3d);
    wizard->NextStep();
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Velk3dScript);

    desktop.messages.clear();
    wizard->NextStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Velk3dScript);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "\"Phong map\" must be set, to set go back to previous step");

    // Invalid values are saved on the way back.
    ParameterPage& script = *wizard->CurrentPage();
    ControlEvent typed;
    typed.type = ControlEvent::Type::TextEdited;
    typed.id = script.ControlNamed("rotX");
    typed.text = "7";
    wizard->HandleEvent(typed);
    desktop.messages.clear();
    wizard->PreviousStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Velk3d);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Read("VELK3D", "RotX"), "7");
}

}  // namespace
}  // namespace velk
