#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/browser/browser_shell.h"
#include "core/browser/dde_client.h"
#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

// The `Browser` value that means "the desktop's program for HTML documents".
inline constexpr std::string_view kDefaultBrowser = "Default browser";
inline constexpr std::string_view kBrowserKey = "Browser";
// Told when the browser cannot be started.
inline constexpr std::string_view kCreateProcessFailed =
    "Create process failed, verify browser setting";

inline constexpr std::string_view kOpenUrlTopic = "WWW_OpenURL";
inline constexpr int kDdeRequestTimeoutMs = 1000;
// Longest browser command plus blank plus page, and longest request item,
// the launcher hands over (260- and 500-character buffers with terminator).
inline constexpr std::size_t kMaxCommandLine = 259;
inline constexpr std::size_t kMaxRequestItem = 499;
// Window titles are read up to this many characters.
inline constexpr std::size_t kMaxWindowTitle = 255;

// What the launcher keeps between launches, for the life of the program.
struct BrowserLauncherState {
    DdeInstance instance = 0;          // 0: DDE not initialised
    DdeConversation conversation = 0;  // held until a launch starts a process
    WindowHandle browserWindow = 0;    // last browser window found; never cleared
    bool operator==(const BrowserLauncherState&) const = default;
};

// Shows pages in the browser: asks a running browser by DDE when the browser
// speaks it, else starts the browser with the page. One object lives as long
// as the program, so a held conversation and the found window are reused.
class BrowserLauncher {
  public:
    BrowserLauncher(DdeClient& dde, BrowserShell& shell) : dde_(dde), shell_(shell) {}

    // Shows page (a file path or an address) in the browser named by
    // `Browser` in `Application`. False when no browser program is known or
    // it could not be started; shows no message itself then. The desktop's
    // opener may find no browser only after it started: that failure is
    // told later with kCreateProcessFailed.
    bool LaunchBrowser(const SettingsStore& settings, Desktop& desktop, std::string_view installDir,
                       const std::string& page);

    // Makes sure a conversation with service on WWW_OpenURL is held; a held
    // one is reused whatever service is given.
    bool ConnectBrowserDde(std::string_view service);
    // Asks the held conversation to open page; true when the browser answered.
    bool RequestOpenUrl(std::string_view service, const std::string& page);
    // Lets go of the conversation and of DDE. Always true.
    bool DropBrowserDde();
    // One window of a newly started browser: remembers it when it is a
    // top-level browser window. True to go on with the next window.
    bool FindBrowserWindow(const TopLevelWindow& window);

    const BrowserLauncherState& State() const { return state_; }

  private:
    DdeClient& dde_;
    BrowserShell& shell_;
    BrowserLauncherState state_;
};

// The DDE service of a browser program: "NETSCAPE" or "IEXPLORE" when its
// path, upper-cased, holds that word (NETSCAPE first); empty otherwise.
std::string BrowserDdeService(std::string_view program);

// The WWW_OpenURL request item for page: the quoted path, for NETSCAPE
// followed by the other six fields of the request.
std::string OpenUrlItem(std::string_view service, std::string_view page);

}  // namespace velk
