#include "core/app/live_preview.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "core/markup/data_script.h"
#include "core/markup/scroll_text.h"
#include "core/settings/settings_overlay.h"

namespace velk {

namespace {

// What the applet's files are now: name, size and change time of every data
// file in the folder. A picture picked again under the same name changes it.
std::string DataFilesState(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsDataFileName(name))
            continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        entries.push_back(name + '\t' + std::to_string(st.st_size) + '\t' +
                          std::to_string(st.st_mtim.tv_sec) + '.' +
                          std::to_string(st.st_mtim.tv_nsec));
    }
    std::sort(entries.begin(), entries.end());
    std::string state;
    for (const std::string& entry : entries) {
        state += entry;
        state += '\n';
    }
    return state;
}

bool FileHolds(const std::string& path, std::string_view bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return content == bytes;
}

std::string WithoutMnemonic(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&')
            continue;
        out += caption[i];
    }
    while (!out.empty() && (out.back() == ':' || out.back() == ' '))
        out.pop_back();
    return out;
}

// How the page calls the field a check refused: its caption, with its
// group's after it ("Value (Fire cut)"). Empty for anything the user does
// not type, tick or choose in.
std::string FieldName(const PageModel& model, ControlId id) {
    if (!model.Has(id))
        return {};
    const Control& control = model.Get(id);
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
        case ControlKind::DropDown:
        case ControlKind::CheckBox:
        case ControlKind::Radio:
        case ControlKind::ListBox:
        case ControlKind::ColourButton:
            break;
        default:
            return {};
    }
    std::string name = WithoutMnemonic(control.caption);
    ControlId group = control.parent;
    if (name.empty() && model.Has(group)) {
        // A box without a caption of its own is named by its group.
        name = WithoutMnemonic(model.Get(group).caption);
        group = model.Get(group).parent;
    }
    if (name.empty())
        return {};
    if (model.Has(group)) {
        const std::string groupName = WithoutMnemonic(model.Get(group).caption);
        if (!groupName.empty() && groupName != name)
            name += " (" + groupName + ")";
    }
    return name;
}

std::string HeldLine(const PageModel& model, const PageTrial& trial) {
    std::string message = trial.refusal;
    // The empty-field message carries its own quote marks.
    if (message.size() >= 2 && message.front() == '"' && message.back() == '"')
        message = message.substr(1, message.size() - 2);
    // "Held back" says it is an error already.
    constexpr std::string_view kErrorPrefix = "Error ! ";
    if (message.starts_with(kErrorPrefix))
        message.erase(0, kErrorPrefix.size());
    if (message.empty())
        message = "a value is refused";
    const std::string field = FieldName(model, trial.refusedControl);
    return field.empty() ? "Held back: " + message : "Held back by " + field + ": " + message;
}

// The key in the applet list of the applet selection page.
std::string SelectedApplet(const ParameterPage& page) {
    for (const Control& control : page.Model().Controls()) {
        if (control.kind == ControlKind::DropDown)
            return control.SelectedText();
    }
    return {};
}

}  // namespace

bool LivePreviewWanted(const SettingsStore& settings) {
    return settings.ReadSetting(kApplicationSection, kLivePreviewKey) != "NO";
}

void SetLivePreviewWanted(SettingsStore& settings, bool on) {
    settings.WriteSetting(kApplicationSection, kLivePreviewKey, on ? "YES" : "NO");
}

void LivePreview::Forget() {
    shownPage_.clear();
    shownFolder_.clear();
    shownFiles_.clear();
    shownKey_.clear();
    shownSize_ = {};
}

LiveUpdate LivePreview::Update(Wizard& wizard) {
    LiveUpdate update;
    ParameterPage* page = wizard.CurrentPage();
    const PageKind kind = wizard.CurrentPageKind();
    std::string key;
    if (kind == PageKind::AppletSelection && page) {
        key = SelectedApplet(*page);
    } else if (kind != PageKind::Blank) {
        key = wizard.CurrentAppletKey();
    }
    if (!page || !FindApplet(key)) {
        Forget();
        update.action = LiveUpdate::Action::Clear;
        return update;
    }

    SettingsOverlay values(wizard.Settings());
    std::vector<InlineFile> inlineFiles;
    // The selection page's own value is the choice of applet, made above.
    if (kind != PageKind::AppletSelection) {
        const PageTrial trial = page->TryValues(values);
        if (!trial.accepted) {
            update.appletKey = shownKey_;
            update.size = shownSize_;
            update.heldLine = HeldLine(page->Model(), trial);
            return update;
        }
        // Text typed on the scroll-text page reaches the effect from the
        // page itself until the page writes its file.
        if (trial.scrollText &&
            !FileHolds(ScrollTextPath(wizard.InstallDir(), key), *trial.scrollText)) {
            inlineFiles.push_back({ScrollTextFileName(key), *trial.scrollText});
        }
    }

    const std::string markup = BuildAppletMarkup(values, key);
    const std::string folder = AppletFolder(wizard.InstallDir(), key);
    std::string livePage = ComposeLivePage(markup, inlineFiles);
    std::string files = DataFilesState(folder);
    update.appletKey = key;
    update.size = AppletSizeOfMarkup(markup);
    if (livePage == shownPage_ && folder == shownFolder_ && files == shownFiles_)
        return update;

    // Pictures picked since, and any file without its data script, get one:
    // a page from disk reads its files through them.
    RefreshDataScripts(folder);
    update.action = LiveUpdate::Action::Load;
    update.page = livePage;
    update.folder = folder;
    shownPage_ = std::move(livePage);
    shownFolder_ = folder;
    shownFiles_ = std::move(files);
    shownKey_ = key;
    shownSize_ = update.size;
    return update;
}

std::string LiveSizeCaption(std::string_view key, AppletSize size, int viewWidth, int viewHeight) {
    std::string caption(key);
    if (size.width <= 0 || size.height <= 0)
        return caption;
    caption += ", " + std::to_string(size.width) + " x " + std::to_string(size.height);
    const double scale = std::min({1.0, static_cast<double>(viewWidth) / size.width,
                                   static_cast<double>(viewHeight) / size.height});
    if (scale < 1.0 && viewWidth > 0 && viewHeight > 0) {
        caption += ", shown at " + std::to_string(static_cast<int>(std::floor(scale * 100))) + "%";
    }
    return caption;
}

}  // namespace velk
