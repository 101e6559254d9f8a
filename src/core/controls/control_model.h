#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/control_kind.h"
#include "core/desktop/desktop.h"

namespace velk {

using ControlId = int;
inline constexpr ControlId kNoControl = -1;

// How a sample area draws its text.
struct SampleFont {
    std::string family;
    int pointSize = 12;
    bool bold = false;
    bool italic = false;
    Rgb colour;
    bool shadow = false;
    Rgb shadowColour;
};

// The state of one control of a page. Core owns it; the view draws it and
// reports what the user did.
struct Control {
    ControlId id = kNoControl;
    ControlKind kind = ControlKind::Label;
    std::string caption;
    std::string text;
    std::vector<std::string> items;
    int selected = -1;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool digitsOnly = false;
    bool editable = false;  // drop-down list that accepts typed text
    int maxLength = 0;      // 0: no limit of its own
    std::string tooltip;
    ControlId parent = kNoControl;  // the group it sits in
    int row = 0;                    // same parent and row: side by side
    int span = 1;                   // relative width within its row
    ControlId buddy = kNoControl;   // the edit box a spin control works on
    Rgb colour;
    SampleFont font;

    // The selected item's text, or the typed text of an editable list.
    std::string SelectedText() const;
};

// All controls of one page, in creation order, plus the requested focus.
class PageModel {
  public:
    // Adds a control and returns a reference to fill in; ids are given in order.
    Control& Add(ControlKind kind, std::string caption = {}, ControlId parent = kNoControl,
                 int row = 0);

    Control& Get(ControlId id);
    const Control& Get(ControlId id) const;
    const std::vector<Control>& Controls() const { return controls_; }
    bool Has(ControlId id) const {
        return id >= 0 && id < static_cast<ControlId>(controls_.size());
    }

    // Puts a text into an edit box as a user would type it: cut to the box's
    // input limit.
    void SetEditText(ControlId id, std::string_view text);
    // Selects the first item that begins with text, compared without regard to
    // case; false (selection unchanged) when none does.
    bool SelectByPrefix(ControlId id, std::string_view text);
    // Selects the item equal to text; false when none is.
    bool SelectExact(ControlId id, std::string_view text);

    void RequestFocus(ControlId id);
    ControlId FocusRequest() const { return focus_; }
    // Grows with every focus request, so the view moves the focus once per request.
    int FocusSerial() const { return focusSerial_; }

  private:
    std::vector<Control> controls_;
    ControlId focus_ = kNoControl;
    int focusSerial_ = 0;
};

// What the user did with a control. FocusLost: the keyboard focus left an
// edit box, a multi-line box or an editable list for another control of the
// page (once per leaving, also when nothing was typed).
struct ControlEvent {
    enum class Type { TextEdited, Clicked, Toggled, SelectionChanged, SpinUp, SpinDown, FocusLost };
    Type type = Type::Clicked;
    ControlId id = kNoControl;
    std::string text;      // TextEdited; typed text of an editable list
    int index = -1;        // SelectionChanged
    bool checked = false;  // Toggled
};

}  // namespace velk
