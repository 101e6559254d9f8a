/*
 * Runs the wizard window's logic without widgets. pageKind_ and page_ hold the current step, and
 * chrome_ holds the button and menu states that the window reads. NextStep and PreviousStep first
 * validate and save the page. They then ask the navigation functions for the next kind, set
 * chrome_, and call ShowCurrentPage, which builds a fresh ParameterPage with the wizard as its
 * PageContext. NextStep, PreviousStep and Preview dereference page_, so Open must run first.
 */
#include "core/app/wizard.h"

#include "core/app/navigation.h"
#include "core/catalog/applet_catalog.h"
#include "core/markup/preview_page.h"
#include "core/pages/info_box.h"
#include "core/publish/publishing.h"

namespace velk {

namespace {

// Shown in the info box when Next is pressed on the publish page.
constexpr std::string_view kInstructionBoxMessage =
    "To add this effect to your html page, you must copy the .class files to the same dir as the "
    ".html file, along with any GIF and JPG images.\n"
    "This can be done with the \"Copy all files to...\" button: you must choose a name for the "
    "html file, and a path where save it, along with all the .class files and needed images. We "
    "suggest to save in a new folder.\n"
    "Adding the <applet>...</applet> tag to your html page, without the needed .class files, will "
    "not work.\n";

}  // namespace

Wizard::Wizard(SettingsStore& settings, Desktop& desktop, std::string installDir)
    : settings_(settings), desktop_(desktop), installDir_(std::move(installDir)) {}

Wizard::~Wizard() = default;

void Wizard::Open() {
    chrome_.previousEnabled = false;
    scrollText_ = true;
    browser_ = settings_.ReadSetting(kApplicationSection, "Browser");
    chrome_.defaultsVisible = false;
    chrome_.previewVisible = false;
    chrome_.saveAllEnabled = false;
    ShowCurrentPage();
}

void Wizard::ShowCurrentPage() {
    page_.reset();
    // The title adds the applet key on every page but the selection page.
    chrome_.title = pageKind_ == PageKind::AppletSelection
                        ? std::string(kAppName)
                        : std::string(kAppName) + " - " + appletKey_;
    page_ = std::make_unique<ParameterPage>(pageKind_, *this);
    // The serial grows with every page object, so the front end can tell a rebuilt page from the
    // old one.
    ++pageSerial_;
    // false loads stored values; DefaultValues passes true for the defaults.
    page_->LoadValues(false);
}

void Wizard::NextStep() {
    // A page that fails its checks keeps the user on it, and nothing is saved.
    if (!page_->ValidateValues())
        return;
    page_->SaveValues();
    chrome_.previousEnabled = true;
    // On the publish page Next shows the instructions box, and NextPageKind then gives Publish
    // again, so the same step is rebuilt.
    if (pageKind_ == PageKind::Publish) {
        ShowInfoBox(*this, InfoBoxRequest{true, "Publish", std::string(kInstructionsLink),
                                          std::string(kInstructionBoxMessage),
                                          "For more details, read instructions."});
    }
    pageKind_ = NextPageKind(pageKind_, appletKey_, scrollText_);
    // On arriving at publish, Previous becomes the default button, and the focus serial grows so
    // the window moves focus to it.
    if (pageKind_ == PageKind::Publish) {
        chrome_.saveAllEnabled = true;
        chrome_.defaultsVisible = false;
        chrome_.previewVisible = false;
        chrome_.defaultButton = WizardChrome::DefaultButton::Previous;
        ++chrome_.buttonFocusSerial;
        chrome_.nextLabel = std::string(kPublishLabel);
    } else {
        chrome_.saveAllEnabled = false;
        chrome_.defaultsVisible = true;
        chrome_.previewVisible = true;
    }
    ShowCurrentPage();
}

void Wizard::PreviousStep() {
    if (pageKind_ == PageKind::AppletSelection)
        return;
    // The VELK3D script page may be left backwards without passing its checks, but its values are
    // still saved.
    if (pageKind_ != PageKind::Velk3dScript && !page_->ValidateValues())
        return;
    page_->SaveValues();
    // Only the publish page relabels Next, so any backward step restores the label.
    chrome_.nextLabel = std::string(kNextLabel);
    pageKind_ = PreviousPageKind(pageKind_, appletKey_, scrollText_);
    // Back at the selection page, the chrome returns to the state Open set.
    if (pageKind_ == PageKind::AppletSelection) {
        chrome_.defaultsVisible = false;
        chrome_.previewVisible = false;
        chrome_.defaultButton = WizardChrome::DefaultButton::Next;
        ++chrome_.buttonFocusSerial;
        chrome_.previousEnabled = false;
    } else {
        chrome_.defaultsVisible = true;
        chrome_.previewVisible = true;
        chrome_.defaultButton = WizardChrome::DefaultButton::Next;
    }
    chrome_.saveAllEnabled = false;
    ShowCurrentPage();
}

void Wizard::DefaultValues() {
    if (page_)
        page_->LoadValues(true);
}

void Wizard::Preview() {
    if (!page_->ValidateValues())
        return;
    page_->SaveValues();
    // A page that could not be written is not worth showing (the user was told).
    if (!WritePreviewPage(settings_, desktop_, installDir_, appletKey_))
        return;
    ShowPageInBrowser(*this, PreviewPagePath(installDir_, appletKey_));
}

bool Wizard::ConfirmExit() {
    // Any answer other than No counts as yes.
    return desktop_.ShowMessage("Do you really want to exit?", MessageIcon::Question,
                                MessageButtons::YesNo) != MessageAnswer::No;
}

void Wizard::HandleEvent(const ControlEvent& event) {
    if (page_)
        page_->HandleEvent(event);
}

std::string Wizard::AppletForInfo() const {
    // appletKey_ holds the key last set through SetCurrentAppletKey, so on the selection page the
    // text of the first drop-down is used instead.
    if (pageKind_ == PageKind::AppletSelection && page_) {
        // The key currently selected in the applet list.
        for (const Control& control : page_->Model().Controls()) {
            if (control.kind == ControlKind::DropDown)
                return control.SelectedText();
        }
    }
    return appletKey_;
}

bool Wizard::OpenHelpText(const std::string& name) {
    const std::string folder = HelpFolder(installDir_);
    std::string path;
    // Topic words map to fixed files in the help folder, "instruction" opens in the browser, and
    // any other name is taken as an applet key.
    if (name == "topic_scrtext") {
        path = folder + "/scrtext.txt";
    } else if (name == "compat") {
        path = folder + "/compat.txt";
    } else if (name == "copyright") {
        path = folder + "/copyright.txt";
    } else if (name == "instruction") {
        return LaunchBrowser(InstructionsPage(installDir_));
    } else {
        path = InfoTextPath(installDir_, name);
    }
    // The desktop's viewer for the file; whether it opens is not examined.
    desktop_.StartProcess("xdg-open", {path});
    // The result is true whenever a viewer was started, since the process outcome is not examined.
    return true;
}

bool Wizard::LaunchBrowser(const std::string& page) {
    return launcher_.LaunchBrowser(settings_, desktop_, installDir_, page);
}

void Wizard::ChangeBrowser() {
    if (!browserDialog_)
        return;
    // Cancelling the dialog (nullopt) leaves both the setting and browser_ as they were.
    const std::optional<std::string> chosen = browserDialog_(browser_, desktop_);
    if (!chosen)
        return;
    settings_.WriteSetting(kApplicationSection, kBrowserKey, *chosen);
    browser_ = *chosen;
}

bool Wizard::RunMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::Exit:
            // Exit is the only command that can return true.
            return ConfirmExit();
        case MenuCommand::AppletInfo:
            OpenHelpText(AppletForInfo());
            break;
        case MenuCommand::Instructions:
            OpenHelpText("instruction");
            break;
        case MenuCommand::ScrolltextParameters:
            OpenHelpText("topic_scrtext");
            break;
        case MenuCommand::CompatibilityParameters:
            OpenHelpText("compat");
            break;
        case MenuCommand::Copyright:
            OpenHelpText("copyright");
            break;
        case MenuCommand::About:
            desktop_.ShowAboutBox();
            break;
        case MenuCommand::HomePage:
            ShowPageInBrowser(*this, MakerHomePage(installDir_));
            break;
        case MenuCommand::ChangeBrowser:
            ChangeBrowser();
            break;
        case MenuCommand::SaveAllFiles:
            // Only the publish page offers it.
            if (chrome_.saveAllEnabled)
                SaveAllFiles(settings_, desktop_, installDir_, appletKey_);
            break;
    }
    return false;
}

}  // namespace velk
