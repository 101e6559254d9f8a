#include "core/browser/browser_launcher.h"

#include "core/catalog/applet_catalog.h"
#include "core/text/ascii.h"

namespace velk {

std::string BrowserDdeService(std::string_view program) {
    const std::string upper = ToUpperAscii(program);
    if (upper.find("NETSCAPE") != std::string::npos)
        return "NETSCAPE";
    if (upper.find("IEXPLORE") != std::string::npos)
        return "IEXPLORE";
    return {};
}

std::string OpenUrlItem(std::string_view service, std::string_view page) {
    std::string item = "\"" + std::string(page) + "\"";
    // Save-as file, window 0xFFFFFFFF (any), flags, form data, MIME type and
    // progress server.
    if (service == "NETSCAPE")
        item += ",,0xFFFFFFFF,0,,,";
    return item;
}

bool BrowserLauncher::LaunchBrowser(const SettingsStore& settings, Desktop& desktop,
                                    std::string_view installDir, const std::string& page) {
    const std::string setting = settings.ReadSetting(kApplicationSection, kBrowserKey);
    std::string program = setting;
    if (setting == kDefaultBrowser) {
        const auto found = shell_.FindHtmlProgram(HelpFolder(installDir) + "/help.html");
        if (!found)
            return false;
        program = *found;
    }

    // Only the service test looks at the upper-cased path: file names here
    // are case-sensitive, so the program is started as written.
    const std::string service = BrowserDdeService(program);
    if (!service.empty() && ConnectBrowserDde(service) && RequestOpenUrl(service, page)) {
        if (state_.browserWindow != 0)
            shell_.ShowOnTop(state_.browserWindow);
        return true;
    }

    DropBrowserDde();
    // An empty program would leave nothing to start but the page itself; a
    // command beyond the command buffer is refused rather than cut short.
    if (program.empty() || program.size() + 1 + page.size() > kMaxCommandLine)
        return false;
    if (setting == kDefaultBrowser) {
        // The opener looks for the browser after it has started: only its
        // exit status tells that it found none.
        Desktop* shown = &desktop;
        if (!desktop.StartProcessReportingFailure(program, {page}, [shown] {
                shown->ShowMessage(kCreateProcessFailed, MessageIcon::Stop, MessageButtons::Ok);
            }))
            return false;
    } else if (!desktop.StartProcess(program, {page})) {
        return false;
    }
    for (const TopLevelWindow& window : shell_.StartedBrowserWindows()) {
        if (!FindBrowserWindow(window))
            break;
    }
    return true;
}

bool BrowserLauncher::ConnectBrowserDde(std::string_view service) {
    if (state_.instance == 0) {
        state_.instance = dde_.Initialize();
        if (state_.instance == 0)
            return false;
    }
    if (state_.conversation == 0) {
        state_.conversation = dde_.Connect(state_.instance, service, kOpenUrlTopic);
    }
    return state_.conversation != 0;
}

bool BrowserLauncher::RequestOpenUrl(std::string_view service, const std::string& page) {
    if (state_.instance == 0 || state_.conversation == 0)
        return false;
    const std::string item = OpenUrlItem(service, page);
    // Too long for the request buffer: the browser is started instead.
    if (item.size() > kMaxRequestItem)
        return false;
    return dde_.Request(state_.instance, state_.conversation, item, kDdeRequestTimeoutMs);
}

bool BrowserLauncher::DropBrowserDde() {
    if (state_.instance == 0)
        return true;
    if (state_.conversation != 0) {
        dde_.Disconnect(state_.conversation);
        state_.conversation = 0;
    }
    dde_.Uninitialize(state_.instance);
    state_.instance = 0;
    return true;
}

bool BrowserLauncher::FindBrowserWindow(const TopLevelWindow& window) {
    if (window.hasParent)
        return true;
    const std::string_view title = std::string_view(window.title).substr(0, kMaxWindowTitle);
    if (title.find("Netscape") != std::string_view::npos ||
        title.find("Microsoft Internet Explorer") != std::string_view::npos) {
        state_.browserWindow = window.handle;
        return false;
    }
    return true;
}

}  // namespace velk
