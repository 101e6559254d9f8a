/*
 * Holds the browser dialog's state without any widgets. Every text it stores is cut to
 * kMaxBrowserText characters. Ticking the box fills the field with kDefaultBrowser and unticking
 * it empties the field. "Find..." replaces the field with the chosen program and unticks the box.
 * Accept refuses an empty field and raises the focus serial so the front end can move the focus.
 */
#include "core/browser/browser_dialog.h"

#include "core/browser/browser_launcher.h"

namespace velk {

BrowserDialogModel::BrowserDialogModel(std::string_view browserText) {
    SetText(browserText);
    systemDefault_ = text_ == kDefaultBrowser;
}

void BrowserDialogModel::SetText(std::string_view text) {
    text_ = std::string(text.substr(0, kMaxBrowserText));
}

void BrowserDialogModel::SetSystemDefault(bool checked) {
    systemDefault_ = checked;
    SetText(checked ? kDefaultBrowser : std::string_view());
}

void BrowserDialogModel::Find(Desktop& desktop) {
    if (!FindEnabled())
        return;
    const std::optional<std::string> program = desktop.ChooseOpenFile(BrowserProgramRequest());
    // Cancel in the file dialog leaves both the text and the box as they were.
    if (!program)
        return;
    SetText(*program);
    systemDefault_ = false;
}

bool BrowserDialogModel::Accept(Desktop& desktop) {
    if (!text_.empty())
        return true;
    ++findFocusSerial_;
    desktop.ShowMessage(kNoBrowserMessage, MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

FileDialogRequest BrowserProgramRequest() {
    FileDialogRequest request;
    request.filters = {{"Application (*)", "*"}, {"All files (*)", "*"}};
    request.mustExist = true;
    return request;
}

}  // namespace velk
