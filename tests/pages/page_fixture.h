#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/navigation.h"
#include "core/catalog/applet_catalog.h"
#include "core/pages/page_context.h"
#include "core/pages/parameter_page.h"
#include "core/settings/settings_store.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk::test {

// One press on a spin control's arrow: the text typed into its box first,
// and what the box holds after.
struct SpinCase {
    const char* spin;
    const char* box;
    const char* start;
    bool up;
    const char* after;
};

// What a page asks of the wizard, recorded.
class RecordingContext : public PageContext {
  public:
    RecordingContext(SettingsStore& settings, Desktop& desktop, std::string installDir)
        : settings_(settings), desktop_(desktop), installDir_(std::move(installDir)) {}

    SettingsStore& Settings() override { return settings_; }
    Desktop& GetDesktop() override { return desktop_; }
    const std::string& InstallDir() const override { return installDir_; }
    const std::string& CurrentAppletKey() const override { return key; }
    void SetCurrentAppletKey(const std::string& k) override { key = k; }
    void SetScrollTextFlag(bool on) override { scrollText = on; }
    void SetAppletInfoMenuText(const std::string& text) override { infoMenuText = text; }
    bool LaunchBrowser(const std::string& page) override {
        launched.push_back(page);
        return browserStarts;
    }

    std::string key;
    bool scrollText = true;
    std::string infoMenuText;
    std::vector<std::string> launched;
    bool browserStarts = true;

  private:
    SettingsStore& settings_;
    Desktop& desktop_;
    std::string installDir_;
};

// A private installation (settings file and applet folders) and one page on it.
class PageFixture : public ::testing::Test {
  protected:
    PageFixture()
        : installDir((dir / "install").string()),
          settings(dir / "appletw.ini"),
          context(settings, desktop, installDir) {
        for (const AppletInfo& applet : AllApplets()) {
            std::filesystem::create_directories(AppletFolder(installDir, applet.key));
        }
    }

    // The shipped settings file (as the build assembles it) and the applets'
    // scroll texts.
    void InstallShippedData() {
        const std::filesystem::path source = VELK_STAGED_DATA_DIR;
        std::filesystem::copy_file(source / "appletw.ini", dir / "appletw.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        for (const AppletInfo& applet : AllApplets()) {
            if (applet.scrollText.empty())
                continue;
            const auto from = source / "Applet" / applet.folder / applet.scrollText;
            if (std::filesystem::exists(from)) {
                std::filesystem::copy_file(
                    from,
                    AppletFolder(installDir, applet.key) + "/" + std::string(applet.scrollText),
                    std::filesystem::copy_options::overwrite_existing);
            }
        }
    }

    void Settings(std::string_view text) { WriteFile(dir / "appletw.ini", text); }
    std::string Read(std::string_view section, std::string_view key) {
        return settings.ReadSetting(section, key);
    }

    ParameterPage& Open(PageKind kind, std::string_view key, bool load = true) {
        context.key = std::string(key);
        page = std::make_unique<ParameterPage>(kind, context);
        if (load)
            page->LoadValues(false);
        return *page;
    }

    ControlId IdOf(std::string_view name) const {
        const ControlId id = page->ControlNamed(name);
        if (id == kNoControl)
            throw std::logic_error("no control " + std::string(name));
        return id;
    }
    Control& C(std::string_view name) { return page->Model().Get(IdOf(name)); }

    // User actions, through the page as the view sends them.
    void Type(std::string_view name, std::string_view text) {
        Send(ControlEvent::Type::TextEdited, name, std::string(text));
    }
    // The focus moves from the box to another control.
    void Leave(std::string_view name) { Send(ControlEvent::Type::FocusLost, name); }
    void Tick(std::string_view name, bool checked) {
        Send(ControlEvent::Type::Toggled, name, {}, -1, checked);
    }
    void Click(std::string_view name) { Send(ControlEvent::Type::Clicked, name); }
    void Choose(std::string_view name, std::string_view item) {
        const Control& list = C(name);
        for (size_t i = 0; i < list.items.size(); ++i) {
            if (list.items[i] == item) {
                Send(ControlEvent::Type::SelectionChanged, name, {}, static_cast<int>(i));
                return;
            }
        }
        throw std::logic_error("no item " + std::string(item));
    }
    void SpinUp(std::string_view name) { Send(ControlEvent::Type::SpinUp, name); }
    void SpinDown(std::string_view name) { Send(ControlEvent::Type::SpinDown, name); }

    // Each case on the open page, one after the other.
    void ExpectSpins(std::span<const SpinCase> cases) {
        for (const SpinCase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.start + (c.up ? " up" : " down"));
            Type(c.box, c.start);
            c.up ? SpinUp(c.spin) : SpinDown(c.spin);
            EXPECT_EQ(C(c.box).text, c.after);
        }
    }

    // Validates; the refusal text ("" when the page may be left) and where
    // the focus went.
    std::string Refusal() {
        desktop.messages.clear();
        const int serial = page->Model().FocusSerial();
        const bool ok = page->ValidateValues();
        if (ok) {
            EXPECT_TRUE(desktop.messages.empty());
            return {};
        }
        EXPECT_EQ(desktop.messages.size(), 1u);
        EXPECT_NE(page->Model().FocusSerial(), serial);
        if (desktop.messages.empty())
            return "(no message)";
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
        return desktop.messages.back().text;
    }
    ControlId Focus() const { return page->Model().FocusRequest(); }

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

    // Every page of key's sequence passes its checks on the stored values
    // (when validateOnOpen) and again after loading the defaults, which shows
    // no message; the scroll text flag ends as the applet has it (an applet
    // without a scroll text leaves it off).
    void ExpectSequenceAcceptsDefaults(std::string_view key, bool validateOnOpen = true) {
        context.scrollText = false;
        for (PageKind kind : Sequence(key)) {
            SCOPED_TRACE(std::string(key) + ", " + std::string(PageKindName(kind)));
            Open(kind, key);
            if (validateOnOpen) {
                EXPECT_EQ(Refusal(), "");
            }
            page->LoadValues(true);
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(Refusal(), "");
        }
        EXPECT_EQ(context.scrollText, HasScrollText(key)) << key;
    }

    // Loads the defaults into every page of key's sequence and saves them.
    void SaveSequenceFromDefaults(std::string_view key) {
        for (PageKind kind : Sequence(key)) {
            Open(kind, key);
            page->LoadValues(true);
            page->SaveValues();
        }
    }

    TempDir dir;
    std::string installDir;
    SettingsStore settings;
    ScriptedDesktop desktop;
    RecordingContext context;
    std::unique_ptr<ParameterPage> page;

  private:
    void Send(ControlEvent::Type type, std::string_view name, std::string text = {}, int index = -1,
              bool checked = false) {
        ControlEvent event;
        event.type = type;
        event.id = IdOf(name);
        event.text = std::move(text);
        event.index = index;
        event.checked = checked;
        page->HandleEvent(event);
    }
};

}  // namespace velk::test
