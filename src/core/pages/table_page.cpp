/*
 * Drives a wizard page from a PageTable whose rows name each control, its settings key and the
 * rules between controls. Build creates one control per row, with the row index serving as its id.
 * Load and Save move values between the page's settings section and the controls in two passes,
 * with the scroll-text switch last. Validate runs the table's checks, then the common Width,
 * Height and Text ones. Every change, loaded or from HandleEvent, goes through Changed, which runs
 * the enable, product and resolution rules before the subclass hook. A trial context turns
 * refusals and the scroll-text write into records in the trial.
 */
#include "core/pages/table_page.h"

#include <algorithm>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/picked_file.h"
#include "core/imaging/image_size.h"
#include "core/markup/scroll_text.h"
#include "core/pages/page_trial.h"
#include "core/settings/number_check.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// The scroll-text box holds what a 32767-byte text area holds.
constexpr size_t kScrollTextLimit = 32766;
// Appended to the applet key for the stored default values: when loading defaults, key "K" is read
// from section "K_DEF". Save never writes there.
constexpr std::string_view kDefaultsSuffix = "_DEF";

// Clamps the leading integer to plus or minus one billion so the cast to int cannot overflow:
// "3000000000" gives 1000000000.
int ToInt(std::string_view text) {
    const long value = ParseLeadingInt(text);
    if (value > 1'000'000'000L)
        return 1'000'000'000;
    if (value < -1'000'000'000L)
        return -1'000'000'000;
    return static_cast<int>(value);
}

// A stored colour part outside 0–255 is pulled into range: "300" reads as 255 and "-4" as 0.
int ColourComponent(std::string_view text) {
    return std::clamp(ToInt(text), 0, 255);
}

// The text a check or a rule reads from a control.
std::string ValueOf(const Control& control) {
    // Drop-downs are read by their selected item; other controls are read by their text.
    return control.kind == ControlKind::DropDown ? control.SelectedText() : control.text;
}

// A page tried in another context (the live preview) is bound to it only
// for the call, so that it keeps working with its own wizard afterwards.
class Binding {
  public:
    // Points the page at the given model and context for the length of a Validate or Save call.
    Binding(PageModel*& model, PageContext*& context, PageModel& newModel, PageContext& newContext)
        : model_(model), context_(context), oldModel_(model), oldContext_(context) {
        model = &newModel;
        context = &newContext;
    }
    // Only a trial context gets the old pointers back. After a plain Validate or Save the page
    // stays bound to what it was given, just as Load and HandleEvent leave it.
    ~Binding() {
        if (context_->Trial()) {
            model_ = oldModel_;
            context_ = oldContext_;
        }
    }
    // The binding cannot be copied, so the pointers are put back at most once.
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

  private:
    PageModel*& model_;
    PageContext*& context_;
    PageModel* oldModel_;
    PageContext* oldContext_;
};

}  // namespace

const std::string& TablePage::AppletKey() const {
    return context_->CurrentAppletKey();
}

// A linear search by row name. The first matching row wins, and an unknown name gives kNoControl,
// which callers treat as a rule to skip.
ControlId TablePage::Id(std::string_view name) const {
    for (size_t i = 0; i < table_.fields.size(); ++i) {
        if (table_.fields[i].name == name)
            return static_cast<ControlId>(i);
    }
    return kNoControl;
}

// Returns the first row with the role. Pickers use it to find the page's size boxes when a rule
// names none.
ControlId TablePage::RoleId(FieldRole role) const {
    for (size_t i = 0; i < table_.fields.size(); ++i) {
        if (table_.fields[i].role == role)
            return static_cast<ControlId>(i);
    }
    return kNoControl;
}

// Expects an empty model. Controls are added one per row in table order, and the other methods get
// a row's control with Get at that row's index.
void TablePage::Build(PageModel& model, PageContext& context) {
    model_ = &model;
    context_ = &context;
    for (const FieldRow& field : table_.fields) {
        const ControlId parent = field.parent.empty() ? kNoControl : Id(field.parent);
        Control& control = model.Add(field.kind, std::string(field.caption), parent, field.row);
        control.span = field.span;
        control.tooltip = std::string(field.tooltip);
        control.maxLength = field.maxLength;
        control.digitsOnly = (field.flags & kDigitsOnly) != 0;
        control.readOnly = (field.flags & kReadOnly) != 0;
        control.enabled = (field.flags & kDisabled) == 0;
        control.visible = (field.flags & kHidden) == 0;
        control.checked = (field.flags & kChecked) != 0;
        control.editable = (field.flags & kEditable) != 0;
        control.text = std::string(field.text);
        control.items.assign(field.items.begin(), field.items.end());
        // Sorted without regard to case; items that differ only in case keep their table order.
        if (field.flags & kSorted) {
            std::stable_sort(control.items.begin(), control.items.end(),
                             [](const std::string& a, const std::string& b) {
                                 return ToLowerAscii(a) < ToLowerAscii(b);
                             });
        }
    }
    // Partners are resolved once all controls exist.
    for (size_t i = 0; i < table_.fields.size(); ++i) {
        // Spin buttons find their box by name only once every control exists, since the box may
        // come after them in the table.
        const FieldRow& field = table_.fields[i];
        if (field.kind == ControlKind::SpinButtons) {
            model.Get(static_cast<ControlId>(i)).buddy = Id(field.partner);
        }
    }
    // Runs last, so subclass setup sees every control with its table values.
    EntrySetup();
}

void TablePage::Load(PageModel& model, PageContext& context, bool fromDefaults) {
    model_ = &model;
    context_ = &context;
    std::string section;
    // Application pages share one section. Applet pages use the applet key, or the key plus "_DEF"
    // when loading defaults.
    if (table_.section == SectionKind::Application) {
        section = std::string(kApplicationSection);
    } else {
        section = AppletKey();
        if (fromDefaults)
            section += kDefaultsSuffix;
    }
    // What was typed is replaced; nothing of it is to be applied any more.
    typing_ = kNoControl;
    // While this is set, Changed skips the resolution rescale, and subclasses can tell a load from
    // the user, for example to ask no questions.
    loading_ = true;
    BeforeLoad(section);
    // The scroll-text switch comes after every other key.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 loads every stored field except the Textscroll one; pass 1 loads only that one.
        for (size_t i = 0; i < table_.fields.size(); ++i) {
            const FieldRow& field = table_.fields[i];
            if (field.store == Store::None || SkipLoad(field))
                continue;
            if ((field.store == Store::Textscroll) != (pass == 1))
                continue;
            const auto id = static_cast<ControlId>(i);
            LoadField(field, id, section);
            // Each loaded field runs its change rules at once, so a later row's state can depend
            // on an earlier one that is already loaded.
            Changed(id);
        }
    }
    // Runs with every field loaded and loading_ still set.
    OnLoaded();
    loading_ = false;
}

void TablePage::LoadField(const FieldRow& field, ControlId id, std::string_view section) {
    Control& control = model_->Get(id);
    if (field.store == Store::Custom) {
        LoadCustom(field, section);
        return;
    }
    // The scroll text lives in its own file rather than in the section. Text longer than the limit
    // is cut to 32766 bytes.
    if (field.store == Store::ScrollText) {
        std::string text;
        ReadScrollText(context_->GetDesktop(), context_->InstallDir(), AppletKey(), text);
        if (text.size() > kScrollTextLimit)
            text.resize(kScrollTextLimit);
        control.text = std::move(text);
        return;
    }
    const SettingsStore& settings = context_->Settings();
    const std::string value = settings.ReadSetting(section, field.key);
    // The loaded resolution as a number, not the list's fallback.
    if (field.name == table_.rescale.resolution)
        keptResolution_ = ToInt(value);
    switch (field.store) {
        case Store::Text:
            control.text = value;
            break;
        case Store::Item:
        case Store::TypedItem:
            // The stored value is first tried as a prefix. An empty or unmatched value falls back
            // to the first item (kFirstItem) or to the exact fallback text. With neither, nothing
            // is selected and an editable box is emptied.
            if (!value.empty() && model_->SelectByPrefix(id, value))
                break;
            if (field.fallback == kFirstItem) {
                control.selected = control.items.empty() ? -1 : 0;
                if (control.editable)
                    control.text = control.SelectedText();
            } else if (!model_->SelectExact(id, field.fallback)) {
                control.selected = -1;
                if (control.editable)
                    control.text.clear();
            }
            break;
        case Store::Check:
            // With kCheckedUnlessOff, any value except offForm ticks the box, an empty one
            // included. Otherwise only onForm ticks it.
            control.checked =
                (field.flags & kCheckedUnlessOff) ? value != field.offForm : value == field.onForm;
            break;
        case Store::RadioPair: {
            // The partner radio, when present, takes the opposite state.
            control.checked = value == field.onForm;
            const ControlId second = Id(field.partner);
            if (second != kNoControl)
                model_->Get(second).checked = !control.checked;
            break;
        }
        case Store::Colour:
            control.colour = {ColourComponent(value),
                              ColourComponent(settings.ReadSetting(section, field.keyGreen)),
                              ColourComponent(settings.ReadSetting(section, field.keyBlue))};
            break;
        case Store::OptionalText: {
            // Ticked unless the value is offForm. The partner box shows the value, or is emptied
            // when unticked.
            control.checked = value != field.offForm;
            const ControlId box = Id(field.partner);
            if (box != kNoControl)
                model_->Get(box).text = control.checked ? value : std::string();
            break;
        }
        case Store::Textscroll:
            // Ticked only when the value names this applet's scroll-text file, and the context
            // gets the same flag.
            control.checked = !value.empty() && value == ScrollTextFileName(AppletKey());
            context_->SetScrollTextFlag(control.checked);
            break;
        case Store::None:
        case Store::ScrollText:
        case Store::Custom:
            break;
    }
}

// In a trial the refusal is recorded for the caller instead of moving the focus or showing a
// message. Either way the result is false, so checks can return it directly.
bool TablePage::Refuse(ControlId id, std::string_view message) {
    if (PageTrial* trial = context_->Trial()) {
        trial->refusedControl = id;
        trial->refusal = message;
        return false;
    }
    if (id != kNoControl)
        model_->RequestFocus(id);
    context_->GetDesktop().ShowMessage(message, MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

// Stops at the first failure. The order is the table's checks, then the subclass's ExtraChecks,
// then any enabled Width, Height or Text field left empty, in that role order.
bool TablePage::Validate(PageModel& model, PageContext& context) {
    const Binding binding(model_, context_, model, context);
    // A step taken from the keyboard leaves the focus in the box; what was
    // typed there still counts.
    FinishTyping();
    for (const CheckRow& check : table_.checks) {
        if (!RunCheck(check))
            return false;
    }
    if (!ExtraChecks())
        return false;
    // The common rules: "Width", then "Height", then the scroll text.
    for (FieldRole role : {FieldRole::Width, FieldRole::Height, FieldRole::Text}) {
        for (size_t i = 0; i < table_.fields.size(); ++i) {
            if (table_.fields[i].role != role)
                continue;
            const Control& control = model.Get(static_cast<ControlId>(i));
            if (control.enabled && control.text.empty()) {
                return Refuse(control.id, kEmptyFieldMessage);
            }
        }
    }
    return true;
}

// A check on a row the table lacks passes. So do When::Enabled checks on a disabled control and
// When::NotEmpty checks on empty text. A custom message replaces the usual one.
bool TablePage::RunCheck(const CheckRow& check) {
    const ControlId id = Id(check.field);
    if (id == kNoControl)
        return true;
    const Control& control = model_->Get(id);
    const std::string text = ValueOf(control);
    if (check.when == When::Enabled && !control.enabled)
        return true;
    if (check.when == When::NotEmpty && text.empty())
        return true;
    auto message = [&](std::string_view usual) {
        return check.message.empty() ? usual : check.message;
    };
    switch (check.kind) {
        case CheckKind::Required:
            if (text.empty())
                return Refuse(id, message(kEmptyFieldMessage));
            return true;
        case CheckKind::IntRange: {
            // IntRange refuses any text ParseStrictInt gives no value for. IntRangeLoose below
            // takes whatever leading integer ParseLeadingInt gives and only tests its range.
            const auto number = ParseStrictInt(text);
            if (!number || *number < check.min || *number > check.max) {
                return Refuse(id, message(kInvalidValueMessage));
            }
            return true;
        }
        case CheckKind::IntRangeLoose: {
            const long number = ParseLeadingInt(text);
            if (number < check.min || number > check.max) {
                return Refuse(id, message(kInvalidValueMessage));
            }
            return true;
        }
        case CheckKind::Integer:
            if (!ParseStrictInt(text))
                return Refuse(id, message(kInvalidValueMessage));
            return true;
        case CheckKind::DecimalZero0:
            // A zero reading passes only for the exact text "0", so "0.0" is refused while "0.5"
            // passes.
            if (ParseLeadingDecimal(text) == 0.0 && text != "0") {
                return Refuse(id, message(kInvalidValueMessage));
            }
            return true;
        case CheckKind::Decimal:
            if (!IsNumberInRange(text, {}, {}))
                return Refuse(id, message(kInvalidValueMessage));
            return true;
        case CheckKind::NotLess:
        case CheckKind::Less: {
            const ControlId otherId = Id(check.other);
            if (otherId == kNoControl)
                return true;
            const long mine = ParseLeadingInt(text);
            const long other = ParseLeadingInt(ValueOf(model_->Get(otherId)));
            // Both sides are read as leading integers. With minSize "36" and maxSize "24", Less
            // fails because 36 < 24 is false. A missing other row passes.
            const bool holds = check.kind == CheckKind::NotLess ? mine >= other : mine < other;
            if (!holds)
                return Refuse(id, message(kInvalidValueMessage));
            return true;
        }
        case CheckKind::Custom:
            return CustomCheck(check);
    }
    return true;
}

// Writes to the same section as Load, but never to the _DEF one, in the same two passes. Typing is
// finished first so the box that still has focus counts, except in a trial.
void TablePage::Save(PageModel& model, PageContext& context) {
    const Binding binding(model_, context_, model, context);
    FinishTyping();
    const std::string section =
        table_.section == SectionKind::Application ? std::string(kApplicationSection) : AppletKey();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < table_.fields.size(); ++i) {
            const FieldRow& field = table_.fields[i];
            if (field.store == Store::None || SkipSave(field))
                continue;
            if ((field.store == Store::Textscroll) != (pass == 1))
                continue;
            SaveField(field, static_cast<ControlId>(i), section);
        }
    }
    OnSaved();
}

void TablePage::SaveField(const FieldRow& field, ControlId id, std::string_view section) {
    const Control& control = model_->Get(id);
    SettingsStore& settings = context_->Settings();
    auto write = [&](std::string_view key, std::string_view value) {
        // Every value is cut to kMaxSettingLength before it is written.
        settings.WriteSetting(section, key, value.substr(0, kMaxSettingLength));
    };
    switch (field.store) {
        case Store::Text:
            write(field.key, control.text);
            break;
        case Store::Item:
        case Store::TypedItem:
            write(field.key, control.SelectedText());
            break;
        case Store::Check:
            write(field.key, control.checked ? field.onForm : field.offForm);
            break;
        case Store::RadioPair:
            write(field.key, control.checked ? field.onForm : field.offForm);
            break;
        case Store::Colour:
            write(field.key, std::to_string(control.colour.red));
            write(field.keyGreen, std::to_string(control.colour.green));
            write(field.keyBlue, std::to_string(control.colour.blue));
            break;
        case Store::OptionalText: {
            const ControlId box = Id(field.partner);
            if (control.checked && box != kNoControl) {
                write(field.key, model_->Get(box).text);
            } else {
                write(field.key, field.offForm);
            }
            break;
        }
        case Store::Textscroll:
            // The switch stores the applet's scroll-text file name when ticked and "NO" otherwise,
            // which Load reads back as unticked.
            write(field.key, control.checked ? ScrollTextFileName(AppletKey()) : std::string("NO"));
            break;
        case Store::ScrollText: {
            // The text is cut to the limit, then given a trailing CRLF only when it holds none
            // anywhere, so "a\r\nb" is saved as it is.
            std::string text = control.text.substr(0, kScrollTextLimit);
            // The applets read the text line by line: it must end one.
            if (text.find("\r\n") == std::string::npos)
                text += "\r\n";
            // A trial keeps the text in its record instead of writing the applet's file.
            if (PageTrial* trial = context_->Trial()) {
                trial->scrollText = std::move(text);
                break;
            }
            WriteScrollText(context_->GetDesktop(), context_->InstallDir(), AppletKey(), text);
            break;
        }
        case Store::Custom:
            SaveCustom(field, section);
            break;
        case Store::None:
            break;
    }
}

// Rebinds the page to this model and context; events for unknown controls are dropped.
void TablePage::HandleEvent(PageModel& model, PageContext& context, const ControlEvent& event) {
    model_ = &model;
    context_ = &context;
    if (!model.Has(event.id))
        return;
    if (event.type == ControlEvent::Type::FocusLost) {
        // Leaving the box ends typing, then the subclass's leaving rules run.
        if (typing_ == event.id)
            typing_ = kNoControl;
        OnFocusLost(event.id);
        return;
    }
    // Acting on another control means the user is done with the box.
    if (typing_ != event.id)
        FinishTyping();
    Control& control = model.Get(event.id);
    switch (event.type) {
        case ControlEvent::Type::FocusLost:
            break;
        case ControlEvent::Type::TextEdited:
            // An editable drop-down takes the typed text and selects the last item equal to it, or
            // none. A fixed drop-down ignores typing.
            if (control.kind == ControlKind::DropDown) {
                if (!control.editable)
                    return;
                control.text = event.text;
                control.selected = -1;
                for (size_t i = 0; i < control.items.size(); ++i) {
                    if (control.items[i] == event.text)
                        control.selected = static_cast<int>(i);
                }
            } else if (control.kind == ControlKind::Edit ||
                       control.kind == ControlKind::MultiLineEdit) {
                // Read-only boxes ignore typing; other boxes go through the model's SetEditText.
                if (control.readOnly)
                    return;
                model.SetEditText(event.id, event.text);
            } else {
                return;
            }
            // Remembers the box so its leaving rules run when another control acts, or when the
            // page validates or saves.
            typing_ = event.id;
            Changed(event.id);
            break;
        case ControlEvent::Type::Toggled:
            if (control.kind == ControlKind::CheckBox) {
                control.checked = event.checked;
            } else if (control.kind == ControlKind::Radio) {
                if (!event.checked)
                    return;  // a radio is cleared only by its partner
                // Radios with the same parent and row form one group, and only the one clicked
                // stays ticked.
                for (const Control& other : model.Controls()) {
                    if (other.kind == ControlKind::Radio && other.parent == control.parent &&
                        other.row == control.row) {
                        model.Get(other.id).checked = other.id == event.id;
                    }
                }
            } else {
                return;
            }
            // A toggled Textscroll switch updates the context's flag at once, as loading does.
            if (RowOf(event.id).store == Store::Textscroll) {
                context.SetScrollTextFlag(control.checked);
            }
            Changed(event.id);
            break;
        case ControlEvent::Type::SelectionChanged: {
            // Out-of-range indexes and controls that are not lists are ignored. An editable
            // drop-down's text follows the chosen item.
            if (event.index < 0 || event.index >= static_cast<int>(control.items.size()))
                return;
            if (control.kind != ControlKind::DropDown && control.kind != ControlKind::ListBox) {
                return;
            }
            const bool same = control.selected == event.index;
            control.selected = event.index;
            if (control.editable)
                control.text = control.items[static_cast<size_t>(event.index)];
            // Picking the already selected resolution again neither rescales nor runs the change
            // rules.
            if (same && Id(table_.rescale.resolution) == event.id)
                return;
            Changed(event.id);
            break;
        }
        case ControlEvent::Type::SpinUp:
        case ControlEvent::Type::SpinDown:
            ApplySpin(event.id, event.type == ControlEvent::Type::SpinUp);
            break;
        case ControlEvent::Type::Clicked: {
            if (control.kind == ControlKind::ColourButton) {
                if (auto colour = context.GetDesktop().ChooseColour(control.colour)) {
                    // Colours from the dialog are clamped to 0–255; a cancelled dialog changes
                    // nothing.
                    control.colour = {std::clamp(colour->red, 0, 255),
                                      std::clamp(colour->green, 0, 255),
                                      std::clamp(colour->blue, 0, 255)};
                    Changed(event.id);
                }
                return;
            }
            if (control.kind != ControlKind::Button)
                return;
            const std::string_view name = RowOf(event.id).name;
            bool handled = false;
            // Each preset sets its named field and runs that field's change rules; a checkbox is
            // ticked only by "YES". A preset naming an unknown field still counts as handled.
            for (const PresetValue& preset : table_.presets) {
                if (preset.button != name)
                    continue;
                handled = true;
                const ControlId target = Id(preset.field);
                if (target == kNoControl)
                    continue;
                Control& field = model.Get(target);
                if (field.kind == ControlKind::CheckBox) {
                    field.checked = preset.value == "YES";
                } else {
                    field.text = std::string(preset.value);
                }
                Changed(target);
            }
            for (const PickerRule& picker : table_.pickers) {
                if (picker.button != name)
                    continue;
                handled = true;
                PickImage(picker);
            }
            // OnClicked runs only for buttons that no preset or picker names.
            if (!handled)
                OnClicked(event.id);
            break;
        }
    }
}

void TablePage::FinishTyping() {
    // A trial takes the box as it stands: its leaving rules change other
    // boxes, which must wait for the user.
    if (context_->Trial())
        return;
    // typing_ is cleared before OnFocusLost runs, so the leaving rules run once even if they
    // finish typing again.
    const ControlId box = typing_;
    typing_ = kNoControl;
    if (box != kNoControl && model_->Has(box))
        OnFocusLost(box);
}

// The order is: enable rules naming this field as their source, product rules using it as a
// factor, the resolution rescale (not while loading), then the subclass's OnChanged.
void TablePage::Changed(ControlId id) {
    const std::string_view name = RowOf(id).name;
    for (const EnableRule& rule : table_.enables) {
        if (rule.source == name)
            RunEnableRule(rule);
    }
    for (const ProductRule& rule : table_.products) {
        if (rule.a == name || rule.b == name)
            RunProductRule(rule);
    }
    if (!loading_ && !table_.rescale.resolution.empty() && table_.rescale.resolution == name) {
        ApplyResolution();
    }
    OnChanged(id);
}

void TablePage::RunEnableRule(const EnableRule& rule) {
    const ControlId source = Id(rule.source);
    const ControlId target = Id(rule.target);
    if (source == kNoControl || target == kNoControl)
        return;
    const Control& from = model_->Get(source);
    bool on = false;
    switch (rule.when) {
        case EnableWhen::Checked:
            on = from.checked;
            break;
        case EnableWhen::Unchecked:
            on = !from.checked;
            break;
        // Needs a whole integer that is not zero: "5" enables the target, while "0" and any text
        // ParseStrictInt rejects disable it.
        case EnableWhen::NonZeroInt: {
            const auto number = ParseStrictInt(ValueOf(from));
            on = number && *number != 0;
            break;
        }
    }
    Control& to = model_->Get(target);
    to.enabled = on;
    // A disabled target with clear set also gets the rule's clearText.
    if (!on && rule.clear)
        to.text = std::string(rule.clearText);
}

void TablePage::RunProductRule(const ProductRule& rule) {
    const ControlId target = Id(rule.target);
    const ControlId a = Id(rule.a);
    const ControlId b = Id(rule.b);
    if (target == kNoControl || a == kNoControl || b == kNoControl)
        return;
    // Both factors are clamped by ToInt, so "3" and "50" give "150".
    const long product = static_cast<long>(ToInt(ValueOf(model_->Get(a)))) *
                         static_cast<long>(ToInt(ValueOf(model_->Get(b))));
    model_->Get(target).text = std::to_string(product);
}

void TablePage::ApplyResolution() {
    const ControlId list = Id(table_.rescale.resolution);
    const ControlId width = Id(table_.rescale.width);
    const ControlId height = Id(table_.rescale.height);
    if (list == kNoControl || width == kNoControl || height == kNoControl)
        return;
    int old = keptResolution_;
    // A resolution that was stored as no number has no size to scale from:
    // take the list's own fallback instead of dividing by zero.
    if (old <= 0)
        old = std::max(1, ToInt(RowOf(list).fallback));
    const int chosen = ToInt(model_->Get(list).SelectedText());
    Control& w = model_->Get(width);
    Control& h = model_->Get(height);
    // The size per resolution unit is found by integer division, then multiplied: a width of 301
    // at old 2 and chosen 3 gives 150 × 3 = 450.
    w.text = std::to_string(static_cast<long>(chosen) * (ToInt(w.text) / old));
    if (table_.rescale.evenHeight) {
        // The height per unit is kept even: a height of 203 at old 2 gives 101, rounded down to
        // 100, so chosen 3 gives 2 × 3 × 50 = 300.
        h.text = std::to_string(2L * chosen * ((ToInt(h.text) / old) / 2));
    } else {
        h.text = std::to_string(static_cast<long>(chosen) * (ToInt(h.text) / old));
    }
    // The next rescale starts from this resolution.
    keptResolution_ = chosen;
}

// The first spin rule naming this button applies; a missing or disabled box is left alone.
void TablePage::ApplySpin(ControlId spin, bool up) {
    const std::string_view name = RowOf(spin).name;
    for (const SpinRule& rule : table_.spins) {
        if (rule.spin != name)
            continue;
        const ControlId buddy = model_->Get(spin).buddy;
        if (buddy == kNoControl || !model_->Get(buddy).enabled)
            return;
        Control& box = model_->Get(buddy);
        const long value = ParseLeadingInt(box.text) + (up ? rule.step : -rule.step);
        // A step past the rule's range is dropped, not clamped: at 98 with step 5 and max 100, up
        // does nothing.
        if (value < rule.min || value > rule.max)
            return;
        box.text = std::to_string(value);
        Changed(buddy);
        return;
    }
}

// Returns quietly on a missing name field, a cancelled dialog, an unreadable size, an undecided
// fit or a failed copy. A picture whose size does not fit shows the rule's message.
void TablePage::PickImage(const PickerRule& rule) {
    const ControlId nameField = Id(rule.nameField);
    if (nameField == kNoControl)
        return;
    Desktop& desktop = context_->GetDesktop();
    FileDialogRequest request;
    request.filters = ImageFileFilters();
    request.mustExist = true;
    const auto chosen = desktop.ChooseOpenFile(request);
    if (!chosen)
        return;
    if (rule.size != PickerSize::Ignore) {
        std::string extension;
        int w = 0;
        int h = 0;
        if (!ReadImageSize(desktop, *chosen, extension, w, h))
            return;
        const std::optional<bool> fits = PickedSizeFits(rule, w, h);
        if (!fits)
            return;
        if (!*fits) {
            desktop.ShowMessage(rule.message, MessageIcon::Exclamation, MessageButtons::Ok);
            return;
        }
        const bool ownFields = !rule.widthField.empty();
        const ControlId width = ownFields ? Id(rule.widthField) : RoleId(FieldRole::Width);
        const ControlId height = ownFields ? Id(rule.heightField) : RoleId(FieldRole::Height);
        // The height is multiplied by heightFactor, taken as at least 1.
        if ((rule.size == PickerSize::SetSize || rule.setSize) && width != kNoControl &&
            height != kNoControl) {
            model_->Get(width).text = std::to_string(w);
            model_->Get(height).text =
                std::to_string(static_cast<long>(h) * std::max(1, rule.heightFactor));
            // For the page's own size fields, the picture size counts as resolution 1, so
            // ApplyResolution scales it when the table has a resolution list: 100 × 80 at
            // resolution 2 gives 200 × 160.
            if (!ownFields) {
                keptResolution_ = 1;
                ApplyResolution();
            }
        }
    }
    const std::string name = FileNameOf(*chosen);
    // With nameBeforeCopy the name field is set even if the copy then fails; otherwise it is set
    // only after a successful copy.
    if (rule.nameBeforeCopy) {
        model_->Get(nameField).text = name;
        Changed(nameField);
    }
    if (!CopyIntoAppletFolder(desktop, *chosen, AppletFolder(context_->InstallDir(), AppletKey())))
        return;
    if (!rule.nameBeforeCopy) {
        model_->Get(nameField).text = name;
        Changed(nameField);
    }
}

// nullopt means no verdict, and the caller returns without a message. The size modes that set or
// read the size accept any picture.
std::optional<bool> TablePage::PickedSizeFits(const PickerRule& rule, int w, int h) {
    auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    const ControlId width = RoleId(FieldRole::Width);
    const ControlId height = RoleId(FieldRole::Height);
    switch (rule.size) {
        case PickerSize::Ignore:
        case PickerSize::SetSize:
        case PickerSize::Read:
            return true;
        case PickerSize::EqualToSize:
            return width == kNoControl || height == kNoControl ||
                   (ToInt(model_->Get(width).text) == w && ToInt(model_->Get(height).text) == h);
        case PickerSize::Exact:
            return w == rule.exactWidth && h == rule.exactHeight;
        case PickerSize::PowersOfTwo:
            // 64 × 128 fits; 100 × 64 does not.
            return powerOfTwo(w) && powerOfTwo(h);
        case PickerSize::SizeByResolution: {
            if (width == kNoControl || height == kNoControl)
                return true;
            const ControlId list = Id(rule.other);
            int r = list == kNoControl ? 1 : ToInt(model_->Get(list).SelectedText());
            // A list without a number selected divides by nothing.
            if (r <= 0)
                r = 1;
            // The picture must equal the boxes divided by the resolution: 300 × 200 at resolution
            // 2 needs 150 × 100. A zero quotient accepts any picture.
            const int qw = ToInt(model_->Get(width).text) / r;
            const int qh = ToInt(model_->Get(height).text) / r;
            return qw == 0 || qh == 0 || (qw == w && qh == h);
        }
        case PickerSize::SameAsPicture: {
            const ControlId other = Id(rule.other);
            if (other == kNoControl || model_->Get(other).text.empty())
                return true;
            // The other picture is read from the applet folder. When no name has been entered yet,
            // any size is accepted.
            const std::string path =
                AppletFolder(context_->InstallDir(), AppletKey()) + "/" + model_->Get(other).text;
            std::string extension;
            int ow = 0;
            int oh = 0;
            // The reader has told why the other picture could not be read.
            if (!ReadImageSize(context_->GetDesktop(), path, extension, ow, oh))
                return std::nullopt;
            return ow == w && oh == h;
        }
    }
    return true;
}

std::unique_ptr<PageBehaviour> MakeTablePage(const PageTable& table) {
    return std::make_unique<TablePage>(table);
}

}  // namespace velk
