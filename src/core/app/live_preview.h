#pragma once

#include <string>
#include <string_view>

#include "core/markup/live_page.h"
#include "core/settings/settings_store.h"

namespace velk {

class Wizard;

// The Application key that remembers "View > Live preview"; on unless it
// holds NO.
inline constexpr std::string_view kLivePreviewKey = "LivePreview";
bool LivePreviewWanted(const SettingsStore& settings);
void SetLivePreviewWanted(SettingsStore& settings, bool on);

// What the live preview pane does after the page's values changed.
struct LiveUpdate {
    enum class Action {
        Load,   // show page, loaded with folder as its base
        Keep,   // what the pane shows stays
        Clear,  // this page has no applet to show
    };
    Action action = Action::Keep;
    std::string page;
    std::string folder;
    // The applet shown and its size (also while kept).
    std::string appletKey;
    AppletSize size;
    // Not empty: the page refuses one of its values, so the pane keeps its
    // last good state; says which field holds it back and why, in a line.
    std::string heldLine;
};

// Decides what the live preview pane shows: the applet of the wizard's
// page running with the values on the page, checked as the page would
// check them and laid over the stored settings, without saving anything.
// On the applet selection page the selected applet with its stored values;
// on a page without an applet, nothing.
class LivePreview {
  public:
    LiveUpdate Update(Wizard& wizard);
    // The pane has lost what it showed: the next update loads again.
    void Forget();

  private:
    std::string shownPage_;
    std::string shownFolder_;
    std::string shownFiles_;
    std::string shownKey_;
    AppletSize shownSize_;
};

// The line under the picture: the applet and its size, and how much it is
// scaled down when the pane (view width by height) is smaller.
std::string LiveSizeCaption(std::string_view key, AppletSize size, int viewWidth, int viewHeight);

}  // namespace velk
