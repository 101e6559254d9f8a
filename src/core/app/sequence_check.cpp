/*
 * Walks an applet's parameter pages in the order the wizard's Next takes, loading and checking
 * each one without a window. HeadlessContext supplies the settings, desktop, install folder and
 * key that a page needs. It ignores menu text and reports that no browser could be launched. The
 * scroll-text flag starts on, as in the wizard. A page may change the flag while it loads.
 */
#include "core/app/sequence_check.h"

#include "core/app/navigation.h"
#include "core/pages/page_context.h"
#include "core/pages/parameter_page.h"

namespace velk {

namespace {

// The wizard's part of a page's world, without a window.
class HeadlessContext : public PageContext {
  public:
    // installDir_ keeps a reference to the caller's string, so that string must outlive the
    // context; here the context lives only inside ValidateAppletSequence.
    HeadlessContext(SettingsStore& settings, Desktop& desktop, const std::string& installDir,
                    std::string_view key)
        : settings_(settings), desktop_(desktop), installDir_(installDir), key_(key) {}

    SettingsStore& Settings() override { return settings_; }
    Desktop& GetDesktop() override { return desktop_; }
    const std::string& InstallDir() const override { return installDir_; }
    const std::string& CurrentAppletKey() const override { return key_; }
    void SetCurrentAppletKey(const std::string& key) override { key_ = key; }
    void SetScrollTextFlag(bool on) override { scrollText_ = on; }
    void SetAppletInfoMenuText(const std::string&) override {}
    bool LaunchBrowser(const std::string&) override { return false; }

    bool ScrollText() const { return scrollText_; }

  private:
    SettingsStore& settings_;
    Desktop& desktop_;
    const std::string& installDir_;
    std::string key_;
    bool scrollText_ = true;  // as the wizard window opens
};

}  // namespace

bool ValidateAppletSequence(SettingsStore& settings, Desktop& desktop,
                            const std::string& installDir, std::string_view key) {
    HeadlessContext context(settings, desktop, installDir, key);
    // From the selection page NextPageKind gives the applet's first own page, or Blank for an
    // unknown key, which ends the loop at once.
    PageKind kind = NextPageKind(PageKind::AppletSelection, key, context.ScrollText());
    // The sequences are short; the bound only guards against a table that loops.
    for (int step = 0; step < 16 && kind != PageKind::Publish && kind != PageKind::Blank; ++step) {
        ParameterPage page(kind, context);
        // false loads the stored values, not the defaults, and nothing is saved afterwards.
        page.LoadValues(false);
        if (!page.ValidateValues())
            return false;
        // The flag is read again after each page loads, because a page can switch it through
        // SetScrollTextFlag.
        kind = NextPageKind(kind, key, context.ScrollText());
    }
    // Also reached when the 16-step bound stops the walk.
    return true;
}

}  // namespace velk
