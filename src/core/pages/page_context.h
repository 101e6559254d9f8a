#pragma once

#include <string>

#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

struct PageTrial;

// What a page may ask of the wizard that hosts it.
class PageContext {
  public:
    virtual ~PageContext() = default;

    virtual SettingsStore& Settings() = 0;
    virtual Desktop& GetDesktop() = 0;
    virtual const std::string& InstallDir() const = 0;

    virtual const std::string& CurrentAppletKey() const = 0;
    virtual void SetCurrentAppletKey(const std::string& key) = 0;
    virtual void SetScrollTextFlag(bool on) = 0;
    // The first entry of the Help menu ("Applet FIRE info").
    virtual void SetAppletInfoMenuText(const std::string& text) = 0;
    // Shows a page file (or address) in the configured browser; false when
    // no browser could be started.
    virtual bool LaunchBrowser(const std::string& page) = 0;
    // Set while the page's values are only tried, not kept (the live
    // preview): checks report here instead of telling the user, and what
    // would go to a file other than the settings is kept here.
    virtual PageTrial* Trial() { return nullptr; }
};

}  // namespace velk

namespace velk {

// Shows a page in the browser; when no browser can be started, tells the user
// "Create process failed, verify browser setting". Returns the launch result.
bool ShowPageInBrowser(PageContext& context, const std::string& page);

}  // namespace velk
