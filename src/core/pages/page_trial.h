#pragma once

#include <optional>
#include <string>

#include "core/controls/control_model.h"
#include "core/desktop/desktop.h"
#include "core/pages/page_context.h"

namespace velk {

// What trying a page's values found: the refusal a check would have shown,
// and the scroll text the save would have written to its file.
struct PageTrial {
    bool accepted = true;
    ControlId refusedControl = kNoControl;
    std::string refusal;
    std::optional<std::string> scrollText;
};

// A desktop that shows nothing and asks nothing: questions are answered No,
// dialogs cancelled. Pages tried quietly use it.
class SilentDesktop : public Desktop {
  public:
    MessageAnswer ShowMessage(std::string_view, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Rgb> ChooseColour(const Rgb&) override { return {}; }
    std::vector<std::string> FontFamilies() override { return {}; }
    bool SetClipboardText(std::string_view) override { return false; }
    bool StartProcess(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    void ShowInfoBox(const InfoBoxRequest&, const std::function<void()>&) override {}
    void ShowAboutBox() override {}
};

// The context a page's values are tried in (the live preview): the page's
// own wizard for everything it reads, but checks tell nothing and move no
// focus, a box still being typed into is taken as it stands, and a save
// reaches the given settings (an overlay) and this trial instead of the
// files. Nothing of the wizard's state changes.
class TrialContext : public PageContext {
  public:
    TrialContext(PageContext& host, SettingsStore& settings) : host_(host), settings_(settings) {}

    SettingsStore& Settings() override { return settings_; }
    Desktop& GetDesktop() override { return desktop_; }
    const std::string& InstallDir() const override { return host_.InstallDir(); }
    const std::string& CurrentAppletKey() const override { return host_.CurrentAppletKey(); }
    void SetCurrentAppletKey(const std::string&) override {}
    void SetScrollTextFlag(bool) override {}
    void SetAppletInfoMenuText(const std::string&) override {}
    bool LaunchBrowser(const std::string&) override { return false; }
    PageTrial* Trial() override { return &trial_; }

    const PageTrial& Result() const { return trial_; }

  private:
    PageContext& host_;
    SettingsStore& settings_;
    SilentDesktop desktop_;
    PageTrial trial_;
};

}  // namespace velk
