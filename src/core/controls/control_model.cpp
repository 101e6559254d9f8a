/*
 * Keeps a page's controls in one vector whose index is each control's id, so a lookup goes
 * straight to a slot and Has only compares against the size. Add, the edit setter and the two
 * selection searches change a control in place. Focus requests are only recorded, with a counter
 * for the view to read.
 */
#include "core/controls/control_model.h"

#include <stdexcept>

#include "core/text/ascii.h"

namespace velk {

std::string Control::SelectedText() const {
    if (selected >= 0 && selected < static_cast<int>(items.size()))
        return items[selected];
    // A selection outside the items, such as the default -1, falls back to the typed text only for
    // an editable list; any other control then gives an empty string.
    return editable ? text : std::string();
}

Control& PageModel::Add(ControlKind kind, std::string caption, ControlId parent, int row) {
    Control control;
    // The id is the slot the control is about to take, so ids run 0, 1, 2 in creation order.
    control.id = static_cast<ControlId>(controls_.size());
    control.kind = kind;
    control.caption = std::move(caption);
    control.parent = parent;
    control.row = row;
    controls_.push_back(std::move(control));
    // The reference stays valid only until the next Add, since push_back may move the vector's
    // contents.
    return controls_.back();
}

Control& PageModel::Get(ControlId id) {
    if (!Has(id))
        throw std::out_of_range("no such control");
    return controls_[static_cast<size_t>(id)];
}

const Control& PageModel::Get(ControlId id) const {
    if (!Has(id))
        throw std::out_of_range("no such control");
    return controls_[static_cast<size_t>(id)];
}

void PageModel::SetEditText(ControlId id, std::string_view text) {
    Control& control = Get(id);
    // A maxLength of 0 or less leaves the text whole; with 3, "abcdef" becomes "abc".
    if (control.maxLength > 0 && text.size() > static_cast<size_t>(control.maxLength)) {
        text = text.substr(0, static_cast<size_t>(control.maxLength));
    }
    control.text = std::string(text);
}

bool PageModel::SelectByPrefix(ControlId id, std::string_view text) {
    Control& control = Get(id);
    // Items are tried in list order, so the first match wins when several share the prefix.
    for (size_t i = 0; i < control.items.size(); ++i) {
        if (StartsWithIgnoreCase(control.items[i], text)) {
            control.selected = static_cast<int>(i);
            if (control.editable)
                control.text = control.items[i];
            return true;
        }
    }
    return false;
}

bool PageModel::SelectExact(ControlId id, std::string_view text) {
    Control& control = Get(id);
    for (size_t i = 0; i < control.items.size(); ++i) {
        if (control.items[i] == text) {
            control.selected = static_cast<int>(i);
            if (control.editable)
                control.text = control.items[i];
            return true;
        }
    }
    return false;
}

void PageModel::RequestFocus(ControlId id) {
    focus_ = id;
    // The counter rises even when the same id is asked for again, so a repeated request differs
    // from an old one.
    ++focusSerial_;
}

}  // namespace velk
