#pragma once

#include <memory>
#include <string>

#include "core/browser/browser_dialog.h"
#include "core/browser/browser_launcher.h"
#include "core/catalog/page_kind.h"
#include "core/desktop/desktop.h"
#include "core/pages/page_context.h"
#include "core/pages/parameter_page.h"
#include "core/settings/settings_store.h"

namespace velk {

inline constexpr std::string_view kAppletInfoMenuText = "A&pplet info";
inline constexpr std::string_view kNextLabel = "&Next >";
inline constexpr std::string_view kPublishLabel = "Publish";
inline constexpr std::string_view kDefaultValuesTooltip =
    "Restore default value for current applet";

// The wizard window's own controls, as the steps leave them.
struct WizardChrome {
    std::string title = std::string(kAppName);
    bool previousEnabled = false;
    bool defaultsVisible = false;
    bool previewVisible = false;
    std::string nextLabel = std::string(kNextLabel);
    enum class DefaultButton { Next, Previous } defaultButton = DefaultButton::Next;
    int buttonFocusSerial = 0;  // grows when the default button should take the focus
    bool saveAllEnabled = false;
    std::string appletInfoText = std::string(kAppletInfoMenuText);
};

enum class MenuCommand {
    SaveAllFiles,
    Exit,
    ChangeBrowser,
    AppletInfo,
    Instructions,
    ScrolltextParameters,
    CompatibilityParameters,
    HomePage,
    Copyright,
    About,
};

// The wizard window without its widgets: navigation state, the current page,
// the buttons and menu states, and every command. The Qt window draws it.
class Wizard : public PageContext {
  public:
    Wizard(SettingsStore& settings, Desktop& desktop, std::string installDir);
    ~Wizard() override;

    // Opening the window: button states, browser text, first page.
    void Open();

    void NextStep();
    void PreviousStep();
    void DefaultValues();
    void Preview();
    // "Do you really want to exit?"; true when the program should end.
    bool ConfirmExit();
    // Returns true when the wizard should close (Exit answered Yes).
    bool RunMenuCommand(MenuCommand command);
    void HandleEvent(const ControlEvent& event);

    PageKind CurrentPageKind() const { return pageKind_; }
    ParameterPage* CurrentPage() { return page_.get(); }
    const ParameterPage* CurrentPage() const { return page_.get(); }
    // Grows each time a new page object is shown.
    int PageSerial() const { return pageSerial_; }
    const WizardChrome& Chrome() const { return chrome_; }
    bool ScrollTextFlag() const { return scrollText_; }
    const std::string& BrowserText() const { return browser_; }
    // The front end's "Change preview browser" dialog; without one,
    // "Change browser..." does nothing.
    void SetBrowserDialog(BrowserDialogRunner runner) { browserDialog_ = std::move(runner); }
    const BrowserLauncher& Launcher() const { return launcher_; }

    // PageContext
    SettingsStore& Settings() override { return settings_; }
    Desktop& GetDesktop() override { return desktop_; }
    const std::string& InstallDir() const override { return installDir_; }
    const std::string& CurrentAppletKey() const override { return appletKey_; }
    void SetCurrentAppletKey(const std::string& key) override { appletKey_ = key; }
    void SetScrollTextFlag(bool on) override { scrollText_ = on; }
    void SetAppletInfoMenuText(const std::string& text) override { chrome_.appletInfoText = text; }
    bool LaunchBrowser(const std::string& page) override;

    // Opens a help or information text: a topic word ("topic_scrtext",
    // "compat", "copyright", "instruction") or an applet key.
    bool OpenHelpText(const std::string& name);

  private:
    void ShowCurrentPage();
    std::string AppletForInfo() const;
    void ChangeBrowser();

    SettingsStore& settings_;
    Desktop& desktop_;
    std::string installDir_;
    PageKind pageKind_ = PageKind::AppletSelection;
    std::unique_ptr<ParameterPage> page_;
    int pageSerial_ = 0;
    std::string appletKey_;
    bool scrollText_ = true;
    std::string browser_;
    WizardChrome chrome_;
    BrowserDialogRunner browserDialog_;
    // The launcher keeps its DDE conversation and the browser window it
    // found for as long as the program runs.
    NullDdeClient dde_;
    XdgBrowserShell shell_;
    BrowserLauncher launcher_{dde_, shell_};
};

}  // namespace velk
