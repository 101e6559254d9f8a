// The shipped settings file: every page of the palette-effect applets'
// sequences accepts its defaults, and each applet section starts as a copy
// of its defaults section.

#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"
#include "core/settings/ini_document.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;

// Both tests loop over these eight applets; each has a section in the shipped file and a matching
// section suffixed "_DEF".
constexpr std::string_view kPaletteEffectApplets[] = {"FIRE",   "PLASMA",   "BLOBS",  "LIFE2D",
                                                      "MANDEL", "IFSFRACT", "GALAXY", "HUEROT"};

class ShippedDefaultsTest : public PageFixture {
  protected:
    // Each test starts from the shipped data installed into the fixture's folders.
    ShippedDefaultsTest() { InstallShippedData(); }
};

TEST_F(ShippedDefaultsTest, EveryPageOfTheSequenceAcceptsTheDefaults) {
    for (std::string_view key : kPaletteEffectApplets) {
        // Checked after loading the defaults only; MANDEL, without a scroll
        // text, leaves it off.
        ExpectSequenceAcceptsDefaults(key, /*validateOnOpen=*/false);
    }
}

TEST_F(ShippedDefaultsTest, AppletSectionsStartAsCopiesOfTheirDefaults) {
    // Parsed from the staged copy under VELK_STAGED_DATA_DIR, so it stays the reference while
    // saving rewrites the working file dir / "appletw.ini".
    const IniDocument shipped =
        IniDocument::Parse(ReadFile(std::filesystem::path(VELK_STAGED_DATA_DIR) / "appletw.ini"));
    for (std::string_view key : kPaletteEffectApplets) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(shipped.HasSection(key));
        ASSERT_TRUE(shipped.HasSection(std::string(key) + "_DEF"));
        // Saving every page from the defaults changes no key of the section.
        SaveSequenceFromDefaults(key);
        const IniDocument saved = IniDocument::Parse(ReadFile(dir / "appletw.ini"));
        // Each probe read back from the applet's own section must equal the same key in both the
        // shipped applet section and its _DEF section. So the two shipped sections must agree on
        // every probe, and saving must change none of them.
        for (const std::string& section : {std::string(key), std::string(key) + "_DEF"}) {
            for (const char* probe : {"Width", "Res", "Textscroll", "MemDalay", "TextFont",
                                      "FireWidth", "HueShift", "OverImage", "NoJavaMsg"}) {
                EXPECT_EQ(saved.Find(key, probe), shipped.Find(section, probe))
                    << section << " " << probe;
            }
        }
    }
    // The program-wide section is addressed by the empty section name; after the saves its link
    // keys read NO, NO and _blank.
    EXPECT_EQ(Read("", "RegLink"), "NO");
    EXPECT_EQ(Read("", "RegNewFrame"), "NO");
    EXPECT_EQ(Read("", "RegFrameName"), "_blank");
}

TEST_F(ShippedDefaultsTest, ProgramWideSection) {
    EXPECT_EQ(Read("", "Browser"), "Default browser");
    EXPECT_EQ(Read("", "LastApplet"), "BUMP");
    EXPECT_EQ(Read("", "Dir"), "");
}

class PublishPageTest : public PageFixture {
  protected:
    PublishPageTest() { InstallShippedData(); }
};

// The publish page shows exactly the markup BuildAppletMarkup produces from the settings,
// read-only, and the preview page exists once the page is opened. Nothing is refused, and
// SaveValues leaves the settings file byte-identical.
TEST_F(PublishPageTest, ShowsTheMarkupAndWritesThePreviewPage) {
    Open(PageKind::Publish, "FIRE");
    const std::string markup = BuildAppletMarkup(settings, "FIRE");
    ASSERT_FALSE(markup.empty());
    EXPECT_EQ(C("code").text, markup);
    EXPECT_TRUE(C("code").readOnly);
    EXPECT_EQ(ReadFile(PreviewPagePath(installDir, "FIRE")), ComposePreviewPage(markup));
    EXPECT_EQ(Refusal(), "");

    const std::string before = ReadFile(dir / "appletw.ini");
    page->SaveValues();
    EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);
}

// Preview launches the preview page's path through the context, and clipboard copies the shown
// markup. copyAll opens a save dialog, which with no queued path is cancelled without any message.
TEST_F(PublishPageTest, ButtonsPreviewCopyAndPublish) {
    Open(PageKind::Publish, "PLASMA");
    Click("preview");
    ASSERT_EQ(context.launched.size(), 1u);
    EXPECT_EQ(context.launched[0], PreviewPagePath(installDir, "PLASMA"));

    Click("clipboard");
    EXPECT_EQ(desktop.clipboard, C("code").text);

    Click("copyAll");  // the save dialog is cancelled
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_TRUE(desktop.messages.empty());

    // When the browser cannot be started, preview shows one message instead.
    context.browserStarts = false;
    Click("preview");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Create process failed, verify browser setting");
}

}  // namespace
}  // namespace velk
