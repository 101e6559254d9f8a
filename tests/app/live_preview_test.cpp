// What the live preview pane shows, decided without a display: the applet
// of the page with the page's unsaved values, held back while the page
// refuses a value, and never a write of the settings file or the preview
// page on the way.

#include <filesystem>

#include "core/app/live_preview.h"
#include "core/app/wizard.h"
#include "core/markup/applet_markup.h"
#include "core/markup/data_script.h"
#include "core/markup/preview_page.h"
#include "core/markup/scroll_text.h"
#include "core/settings/settings_overlay.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::PageFixture;
using test::ReadFile;
using test::WriteFile;
using Action = LiveUpdate::Action;

// Each test gets the shipped applet data and a fresh Wizard over the fixture's settings, desktop
// and install folder. live is a LivePreview used without any window.
class LivePreviewTest : public PageFixture {
  protected:
    LivePreviewTest() {
        InstallShippedData();
        wizard = std::make_unique<Wizard>(settings, desktop, installDir);
    }

    // Stores the key as LastApplet, so the wizard opens with that applet chosen.
    void StartWith(const char* key) {
        settings.WriteSetting("", "LastApplet", key);
        wizard->Open();
    }
    // Sends an event to a control found by name. The ASSERT_NE inside this void helper only
    // returns from the helper, so the calling test goes on.
    void Send(std::string_view name, ControlEvent::Type type, std::string text = {},
              int index = -1) {
        ControlEvent event;
        event.type = type;
        event.id = wizard->CurrentPage()->ControlNamed(name);
        ASSERT_NE(event.id, kNoControl) << name;
        event.text = std::move(text);
        event.index = index;
        wizard->HandleEvent(event);
    }
    void Type(std::string_view name, std::string text) {
        Send(name, ControlEvent::Type::TextEdited, std::move(text));
    }
    std::string Folder(std::string_view key) { return AppletFolder(installDir, key); }

    // The files that typing must never write, as they are now.
    struct Untouched {
        std::string settingsBytes;
        // The write time catches a rewrite with identical bytes, which the byte comparison alone
        // would miss.
        fs::file_time_type settingsTime;
        // Only existence is recorded, since typing must neither create nor remove the preview
        // page.
        bool previewExists;
    };
    Untouched Files(std::string_view key) {
        return {ReadFile(dir / "appletw.ini"), fs::last_write_time(dir / "appletw.ini"),
                fs::exists(PreviewPagePath(installDir, key))};
    }
    void ExpectUntouched(const Untouched& before, std::string_view key) {
        EXPECT_EQ(ReadFile(dir / "appletw.ini"), before.settingsBytes);
        EXPECT_EQ(fs::last_write_time(dir / "appletw.ini"), before.settingsTime);
        EXPECT_EQ(fs::exists(PreviewPagePath(installDir, key)), before.previewExists);
    }

    std::unique_ptr<Wizard> wizard;
    LivePreview live;
};

TEST_F(LivePreviewTest, TheSelectionPageShowsTheChosenAppletWithItsStoredValues) {
    StartWith("FIRE");
    // The first update of a fresh LivePreview loads the chosen applet at its stored size.
    LiveUpdate update = live.Update(*wizard);
    ASSERT_EQ(update.action, Action::Load);
    EXPECT_EQ(update.folder, Folder("FIRE"));
    EXPECT_EQ(update.appletKey, "FIRE");
    EXPECT_EQ(update.size, (AppletSize{640, 240}));
    EXPECT_EQ(update.heldLine, "");
    EXPECT_NE(update.page.find(BuildAppletMarkup(settings, "FIRE")), std::string::npos);

    // Takes the page's drop-down (the last one, if there were several) in order to pick LENS by
    // its index.
    const Control* list = nullptr;
    for (const Control& control : wizard->CurrentPage()->Model().Controls()) {
        if (control.kind == ControlKind::DropDown)
            list = &control;
    }
    ASSERT_NE(list, nullptr);
    const auto lens = std::find(list->items.begin(), list->items.end(), "LENS");
    ASSERT_NE(lens, list->items.end());
    ControlEvent choose;
    choose.type = ControlEvent::Type::SelectionChanged;
    choose.id = list->id;
    // SelectionChanged carries the item's index, not its text.
    choose.index = static_cast<int>(lens - list->items.begin());
    wizard->HandleEvent(choose);
    update = live.Update(*wizard);
    ASSERT_EQ(update.action, Action::Load);
    EXPECT_EQ(update.appletKey, "LENS");
    EXPECT_EQ(update.folder, Folder("LENS"));
    EXPECT_NE(update.page.find(BuildAppletMarkup(settings, "LENS")), std::string::npos);
}

TEST_F(LivePreviewTest, TypedValuesReachThePaneWithoutAnyWrite) {
    StartWith("FIRE");
    live.Update(*wizard);
    wizard->NextStep();
    // Saved values are what the pane already shows.
    EXPECT_EQ(live.Update(*wizard).action, Action::Keep);

    const Untouched before = Files("FIRE");
    // Typed values are not saved. The Untouched check below shows that neither appletw.ini nor the
    // preview page changes.
    Type("fireWidth", "100");
    Type("cutStart", "90");
    const LiveUpdate update = live.Update(*wizard);
    ASSERT_EQ(update.action, Action::Load);
    // The fire is drawn at its internal size times the resolutions (shipped: 1 and 1).
    EXPECT_EQ(update.size, (AppletSize{100, 240}));
    EXPECT_NE(update.page.find("<applet code=\"fxfire.class\" width=100 height=240>"),
              std::string::npos);
    EXPECT_NE(update.page.find("<param name=fwidth value=\"100\">"), std::string::npos);
    EXPECT_NE(update.page.find("<param name=fcut value=\"90\">"), std::string::npos);
    ExpectUntouched(before, "FIRE");
    // Asking again with nothing new typed gives Keep and still writes nothing.
    EXPECT_EQ(live.Update(*wizard).action, Action::Keep);
    ExpectUntouched(before, "FIRE");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LivePreviewTest, ARefusedValueKeepsTheLastGoodStateAndSaysWhy) {
    StartWith("FIRE");
    wizard->NextStep();
    const LiveUpdate shown = live.Update(*wizard);
    ASSERT_EQ(shown.action, Action::Load);
    const Untouched before = Files("FIRE");

    // 200 is outside 1...127, so the pane keeps the last loaded state, and heldLine names the
    // control and its page.
    Type("cutValue", "200");
    LiveUpdate update = live.Update(*wizard);
    EXPECT_EQ(update.action, Action::Keep);
    EXPECT_EQ(update.heldLine, "Held back by Value (Fire cut): The parameter range is 1...127");
    EXPECT_EQ(update.appletKey, "FIRE");
    EXPECT_EQ(update.size, shown.size);

    // The first refusal in the page's order is the one named.
    Type("cutStart", "0");
    EXPECT_EQ(live.Update(*wizard).heldLine,
              "Held back by Start (Fire cut): The parameter range is 1...127");
    Type("cutValue", "2");
    // An empty Start is refused with the same range message, while Value, now 2, is no longer
    // named.
    Type("cutStart", "");
    EXPECT_EQ(live.Update(*wizard).heldLine,
              "Held back by Start (Fire cut): The parameter range is 1...127");

    // Back to the shown values: nothing to reload, and the line goes.
    Type("cutStart", "40");
    update = live.Update(*wizard);
    EXPECT_EQ(update.action, Action::Keep);
    EXPECT_EQ(update.heldLine, "");
    ExpectUntouched(before, "FIRE");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LivePreviewTest, ScrollTextBeingTypedIsHandedToThePage) {
    StartWith("FIRE");
    wizard->NextStep();
    wizard->NextStep();
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::ScrollText);
    live.Update(*wizard);
    // This is the scroll text file on disk, which typing must leave as it is.
    const std::string file = ScrollTextPath(installDir, "FIRE");
    const std::string stored = ReadFile(file);
    const Untouched before = Files("FIRE");

    Type("text", "Live text");
    LiveUpdate update = live.Update(*wizard);
    ASSERT_EQ(update.action, Action::Load);
    // The unsaved text reaches the page as a data script, with a CR LF line ending added.
    EXPECT_NE(update.page.find(DataScriptText("firescr.txt", "Live text\r\n")), std::string::npos);
    EXPECT_EQ(ReadFile(file), stored);
    ExpectUntouched(before, "FIRE");

    // The stored text again: the page reads its file, nothing is handed over.
    Type("text", stored);
    update = live.Update(*wizard);
    ASSERT_EQ(update.action, Action::Load);
    // Text equal to the stored file still reloads, but the page carries no velkfx.data( call and
    // reads the file itself.
    EXPECT_EQ(update.page.find("velkfx.data("), std::string::npos);

    Type("text", "");
    update = live.Update(*wizard);
    // An empty text is refused, so nothing reloads and the line says why.
    EXPECT_EQ(update.action, Action::Keep);
    EXPECT_EQ(update.heldLine, "Held back by Text (Scroll text): Field can't be null");
}

TEST_F(LivePreviewTest, APicturePickedAgainUnderItsNameReloadsWithItsDataScript) {
    StartWith("FIRE");
    const std::string picture = Folder("FIRE") + "/logo.gif";
    // The picture's bytes are written before the first update, which copies them into logo.gif.js.
    WriteFile(picture, "GIF89a first");
    ASSERT_EQ(live.Update(*wizard).action, Action::Load);
    // A page from disk reads the picture through its data script.
    EXPECT_EQ(ReadFile(picture + ".js"), DataScriptText("logo.gif", "GIF89a first"));
    EXPECT_EQ(live.Update(*wizard).action, Action::Keep);

    WriteFile(picture, "GIF89a second one");
    // Picked a moment later.
    fs::last_write_time(picture, fs::last_write_time(picture) + std::chrono::seconds(2));
    ASSERT_EQ(live.Update(*wizard).action, Action::Load);
    EXPECT_EQ(ReadFile(picture + ".js"), DataScriptText("logo.gif", "GIF89a second one"));
}

TEST_F(LivePreviewTest, ForgettingMakesTheNextUpdateLoadAgain) {
    StartWith("FIRE");
    ASSERT_EQ(live.Update(*wizard).action, Action::Load);
    live.Forget();
    EXPECT_EQ(live.Update(*wizard).action, Action::Load);
}

// On every page of every applet's sequence the pane shows exactly the markup
// that leaving the page would save: the trial and the save agree.
TEST_F(LivePreviewTest, ThePanePredictsTheSaveOnEveryPage) {
    // For every applet, walks the sequence up to Publish in at most 8 steps. On each page it
    // compares the trial markup with the saved markup.
    for (const AppletInfo& applet : AllApplets()) {
        const std::string key(applet.key);
        StartWith(key.c_str());
        for (int step = 0; step < 8 && wizard->CurrentPageKind() != PageKind::Publish; ++step) {
            wizard->NextStep();
            SCOPED_TRACE(key + ", " + std::string(PageKindName(wizard->CurrentPageKind())));
            const LiveUpdate update = live.Update(*wizard);
            EXPECT_EQ(update.heldLine, "");
            // TryValues writes the page's values into the overlay, and SaveValues then writes them
            // into settings. The two markups must agree.
            SettingsOverlay overlay(settings);
            ASSERT_TRUE(wizard->CurrentPage()->TryValues(overlay).accepted);
            const std::string tried = BuildAppletMarkup(overlay, key);
            wizard->CurrentPage()->SaveValues();
            EXPECT_EQ(tried, BuildAppletMarkup(settings, key));
            // Forget forces a Load, so page holds fresh markup to search in.
            live.Forget();
            EXPECT_NE(live.Update(*wizard).page.find(tried), std::string::npos);
        }
        EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Publish) << key;
        // Goes back to the selection page, so StartWith for the next applet begins there.
        while (wizard->CurrentPageKind() != PageKind::AppletSelection)
            wizard->PreviousStep();
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(LivePreviewSetting, IsOnUnlessTheUserTurnedItOff) {
    test::TempDir dir;
    SettingsStore settings(dir / "appletw.ini");
    EXPECT_TRUE(LivePreviewWanted(settings));
    SetLivePreviewWanted(settings, false);
    EXPECT_EQ(settings.ReadSetting("Application", "LivePreview"), "NO");
    EXPECT_FALSE(LivePreviewWanted(settings));
    SetLivePreviewWanted(settings, true);
    EXPECT_EQ(settings.ReadSetting("Application", "LivePreview"), "YES");
    EXPECT_TRUE(LivePreviewWanted(settings));
    settings.WriteSetting("Application", "LivePreview", "anything");
    // In these checks only the stored NO turns the preview off; an unset key or any other word
    // means on.
    EXPECT_TRUE(LivePreviewWanted(settings));
}

struct CaptionCase {
    AppletSize size;
    int viewWidth, viewHeight;
    const char* caption;
};

TEST(LiveSizeCaption, SaysTheSizeAndHowMuchALargerEffectIsScaled) {
    // The effect is scaled only when it is larger than the view, by the smaller fit ratio. For 640
    // x 400 in 400 x 500, the ratio 400/640 = 62.5% shows as 62. For 200 x 800 in 400 x 400 it is
    // 400/800 = 50%. A 0 by 0 view adds no scale.
    const CaptionCase cases[] = {
        {{320, 200}, 400, 500, "FIRE, 320 x 200"},
        {{320, 200}, 320, 200, "FIRE, 320 x 200"},
        {{640, 400}, 400, 500, "FIRE, 640 x 400, shown at 62%"},
        {{200, 800}, 400, 400, "FIRE, 200 x 800, shown at 50%"},
        {{320, 200}, 0, 0, "FIRE, 320 x 200"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(LiveSizeCaption("FIRE", c.size, c.viewWidth, c.viewHeight), c.caption);
    }
}

}  // namespace
}  // namespace velk
