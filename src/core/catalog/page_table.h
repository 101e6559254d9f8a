#pragma once

#include <span>
#include <string_view>

#include "core/catalog/control_kind.h"

// A page kind described as data: its controls with their keys and stored
// forms, and the rules that the generic page engine (pages/table_page.h)
// applies. Controls and rules name each other by a short name that is unique
// within the page; the engine resolves the names to control ids when it
// builds.
namespace velk {

// How a control's value is kept in the settings file.
enum class Store {
    None,          // not stored (labels, buttons, derived values)
    Text,          // edit box: the text unchanged, saved cut to 99 characters
    Item,          // drop-down list: loaded by prefix (else the fallback item), saved as the item
    TypedItem,     // editable drop-down list: loaded as Item, saved as typed
    Check,         // check box: onForm when checked, else offForm
    RadioPair,     // first radio of a pair (partner: the second): onForm first, else second
    Colour,        // colour button: three keys (key, keyGreen, keyBlue), decimal 0..255
    OptionalText,  // check box with an edit box (partner): "NO" unchecks, else the text
    Textscroll,    // "Enable textscroll": the applet's scroll-text file name or "NO"
    ScrollText,    // the applet's scroll-text file (multi-line box)
    Custom,        // loaded and saved by the page's own code
};

// The one-bit properties of a control.
enum FieldFlag : unsigned {
    kDigitsOnly = 1u << 0,
    kReadOnly = 1u << 1,
    kDisabled = 1u << 2,          // disabled in the layout
    kChecked = 1u << 3,           // ticked in the layout
    kSorted = 1u << 4,            // list items kept in ascending text order
    kEditable = 1u << 5,          // drop-down list that takes typed text
    kCheckedUnlessOff = 1u << 6,  // check box ticked unless the text is offForm
    kHidden = 1u << 7,
};

// Controls that the common checks look for.
enum class FieldRole { None, Width, Height, Text };

// Fallback of a drop-down list whose load matches no item: the first item.
inline constexpr std::string_view kFirstItem = "\x01first";

using Items = std::span<const std::string_view>;

struct FieldRow {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view caption{};
    std::string_view parent{};  // the group's name; empty at the top of the page
    int row = 0;
    int span = 1;
    Store store = Store::None;
    std::string_view key{};
    std::string_view keyGreen{};
    std::string_view keyBlue{};
    std::string_view onForm = "YES";
    std::string_view offForm = "NO";
    std::string_view fallback{};
    Items items{};
    std::string_view tooltip{};
    int maxLength = 0;
    unsigned flags = 0;
    std::string_view partner{};  // second radio, the edit box of an optional text, a spin's buddy
    FieldRole role = FieldRole::None;
    std::string_view text{};  // starting text (edit boxes), program image name (pictures)

    constexpr FieldRow Text(std::string_view k) const {
        FieldRow s = *this;
        s.store = Store::Text;
        s.key = k;
        return s;
    }
    constexpr FieldRow Item(std::string_view k, std::string_view fb) const {
        FieldRow s = *this;
        s.store = (flags & kEditable) ? Store::TypedItem : Store::Item;
        s.key = k;
        s.fallback = fb;
        return s;
    }
    constexpr FieldRow YesNo(std::string_view k) const { return Forms(k, "YES", "NO"); }
    constexpr FieldRow Forms(std::string_view k, std::string_view on, std::string_view off) const {
        FieldRow s = *this;
        s.store = Store::Check;
        s.key = k;
        s.onForm = on;
        s.offForm = off;
        return s;
    }
    constexpr FieldRow Pair(std::string_view k, std::string_view first, std::string_view second,
                            std::string_view secondRadio) const {
        FieldRow s = Forms(k, first, second);
        s.store = Store::RadioPair;
        s.partner = secondRadio;
        return s;
    }
    constexpr FieldRow ColourKeys(std::string_view red, std::string_view green,
                                  std::string_view blue) const {
        FieldRow s = *this;
        s.store = Store::Colour;
        s.key = red;
        s.keyGreen = green;
        s.keyBlue = blue;
        return s;
    }
    constexpr FieldRow Optional(std::string_view k, std::string_view editBox) const {
        FieldRow s = *this;
        s.store = Store::OptionalText;
        s.key = k;
        s.partner = editBox;
        return s;
    }
    constexpr FieldRow Stored(Store st) const {
        FieldRow s = *this;
        s.store = st;
        return s;
    }
    constexpr FieldRow Tip(std::string_view t) const {
        FieldRow s = *this;
        s.tooltip = t;
        return s;
    }
    constexpr FieldRow Max(int n) const {
        FieldRow s = *this;
        s.maxLength = n;
        return s;
    }
    constexpr FieldRow Flags(unsigned f) const {
        FieldRow s = *this;
        s.flags |= f;
        return s;
    }
    constexpr FieldRow Digits() const { return Flags(kDigitsOnly); }
    constexpr FieldRow Role(FieldRole r) const {
        FieldRow s = *this;
        s.role = r;
        return s;
    }
    constexpr FieldRow Initial(std::string_view t) const {
        FieldRow s = *this;
        s.text = t;
        return s;
    }
    constexpr FieldRow Span(int n) const {
        FieldRow s = *this;
        s.span = n;
        return s;
    }
};

// Layout helpers: name, caption, the parent group's name, row.
constexpr FieldRow Group(std::string_view name, std::string_view caption = {},
                         std::string_view parent = {}, int row = 0) {
    return {
        .name = name, .kind = ControlKind::Group, .caption = caption, .parent = parent, .row = row};
}
constexpr FieldRow Label(std::string_view name, std::string_view caption = {},
                         std::string_view parent = {}, int row = 0) {
    return {
        .name = name, .kind = ControlKind::Label, .caption = caption, .parent = parent, .row = row};
}
constexpr FieldRow Edit(std::string_view name, std::string_view caption = {},
                        std::string_view parent = {}, int row = 0) {
    return {
        .name = name, .kind = ControlKind::Edit, .caption = caption, .parent = parent, .row = row};
}
constexpr FieldRow MultiLine(std::string_view name, std::string_view caption = {},
                             std::string_view parent = {}, int row = 0) {
    return {.name = name,
            .kind = ControlKind::MultiLineEdit,
            .caption = caption,
            .parent = parent,
            .row = row};
}
constexpr FieldRow List(std::string_view name, std::string_view caption, Items items,
                        std::string_view parent = {}, int row = 0) {
    return {.name = name,
            .kind = ControlKind::DropDown,
            .caption = caption,
            .parent = parent,
            .row = row,
            .items = items};
}
constexpr FieldRow Check(std::string_view name, std::string_view caption = {},
                         std::string_view parent = {}, int row = 0) {
    return {.name = name,
            .kind = ControlKind::CheckBox,
            .caption = caption,
            .parent = parent,
            .row = row};
}
constexpr FieldRow Radio(std::string_view name, std::string_view caption = {},
                         std::string_view parent = {}, int row = 0) {
    return {
        .name = name, .kind = ControlKind::Radio, .caption = caption, .parent = parent, .row = row};
}
constexpr FieldRow Button(std::string_view name, std::string_view caption = {},
                          std::string_view parent = {}, int row = 0) {
    return {.name = name,
            .kind = ControlKind::Button,
            .caption = caption,
            .parent = parent,
            .row = row};
}
constexpr FieldRow ColourButton(std::string_view name, std::string_view caption = {},
                                std::string_view parent = {}, int row = 0) {
    return {.name = name,
            .kind = ControlKind::ColourButton,
            .caption = caption,
            .parent = parent,
            .row = row};
}
// Up/down arrows working on buddy; they sit right after it in its row.
constexpr FieldRow Spin(std::string_view name, std::string_view buddy, std::string_view parent = {},
                        int row = 0) {
    return {.name = name,
            .kind = ControlKind::SpinButtons,
            .parent = parent,
            .row = row,
            .partner = buddy};
}
constexpr FieldRow Sample(std::string_view name, std::string_view parent = {}, int row = 0) {
    return {.name = name, .kind = ControlKind::Sample, .parent = parent, .row = row};
}

// Boxes that hold a file name take a path's length.
inline constexpr int kPathLength = 260;

// The "Size" group's boxes of the applet pages.
constexpr FieldRow WidthBox(std::string_view parent, int row, int maxLength) {
    return Edit("width", "Width", parent, row)
        .Text("Width")
        .Tip("Applet's x size ")
        .Max(maxLength)
        .Digits()
        .Role(FieldRole::Width);
}
constexpr FieldRow HeightBox(std::string_view parent, int row, int maxLength) {
    return Edit("height", "Height", parent, row)
        .Text("Height")
        .Tip("Applet's y size ")
        .Max(maxLength)
        .Digits()
        .Role(FieldRole::Height);
}
// "Enable textscroll" of the applets that have a scroll text.
constexpr FieldRow TextscrollSwitch(int row) {
    FieldRow s = Check("textscroll", "Enable textscroll", {}, row)
                     .Tip("Enable/disable scroll text of the applet")
                     .Stored(Store::Textscroll);
    s.key = "Textscroll";
    return s;
}

// A check run when the page is left.
enum class CheckKind {
    Required,       // at least one character
    IntRange,       // a signed decimal integer within min..max
    IntRangeLoose,  // the leading integer (no number: 0) within min..max
    Integer,        // a signed decimal integer
    DecimalZero0,   // a decimal number; a zero only as the text "0"
    Decimal,        // a decimal number; a zero only as "0" or "0.0"
    NotLess,        // field's integer >= other's
    Less,           // field's integer < other's
    Custom,         // the page's own rule (TablePage::CustomCheck), kept in the table's order
};

// When a check applies.
enum class When { Always, Enabled, NotEmpty };

inline constexpr std::string_view kEmptyFieldMessage = "\"Error ! Field can't be null\"";
inline constexpr std::string_view kInvalidValueMessage = "Error ! Invalid value";

struct CheckRow {
    CheckKind kind = CheckKind::Required;
    std::string_view field{};
    std::string_view message{};  // empty: the kind's usual message
    long min = 0;
    long max = 0;
    std::string_view other{};
    When when = When::Always;

    constexpr CheckRow If(When w) const {
        CheckRow c = *this;
        c.when = w;
        return c;
    }
};

constexpr CheckRow Required(std::string_view field) {
    return {.kind = CheckKind::Required, .field = field};
}
constexpr CheckRow IntRange(std::string_view field, long min, long max, std::string_view message) {
    return {
        .kind = CheckKind::IntRange, .field = field, .message = message, .min = min, .max = max};
}
constexpr CheckRow IntRangeLoose(std::string_view field, long min, long max,
                                 std::string_view message) {
    return {.kind = CheckKind::IntRangeLoose,
            .field = field,
            .message = message,
            .min = min,
            .max = max};
}
constexpr CheckRow Integer(std::string_view field) {
    return {.kind = CheckKind::Integer, .field = field};
}
constexpr CheckRow Decimal(std::string_view field) {
    return {.kind = CheckKind::Decimal, .field = field};
}
constexpr CheckRow DecimalZero0(std::string_view field) {
    return {.kind = CheckKind::DecimalZero0, .field = field};
}
constexpr CheckRow NotLess(std::string_view field, std::string_view other,
                           std::string_view message) {
    return {.kind = CheckKind::NotLess, .field = field, .message = message, .other = other};
}
constexpr CheckRow Less(std::string_view field, std::string_view other, std::string_view message) {
    return {.kind = CheckKind::Less, .field = field, .message = message, .other = other};
}
constexpr CheckRow CustomCheck(std::string_view field, std::string_view message = {}) {
    return {.kind = CheckKind::Custom, .field = field, .message = message};
}

// Enabling: target is enabled exactly when source satisfies the condition;
// with clear, a disabled target is also emptied.
enum class EnableWhen { Checked, Unchecked, NonZeroInt };

struct EnableRule {
    std::string_view source{};
    EnableWhen when;
    std::string_view target{};
    bool clear = false;
    std::string_view clearText{};  // what clear leaves in the target
};

// A spin control's step and the range its buddy may reach; a step that
// would leave the range is not applied.
struct SpinRule {
    std::string_view spin{};
    int step;
    int min;
    int max;
};

// A button that puts fixed values into fields (check boxes: "YES" ticks).
struct PresetValue {
    std::string_view button{};
    std::string_view field{};
    std::string_view value{};
};

// target shows the product of the integers of a and b (derived, not stored).
struct ProductRule {
    std::string_view target{};
    std::string_view a{};
    std::string_view b{};
};

// Choosing another resolution rescales the size boxes.
struct RescaleRule {
    std::string_view resolution{};
    std::string_view width{};
    std::string_view height{};
    bool evenHeight = false;  // the height stays a multiple of two
};

// A "Browse..." button that picks a picture, copies it into the applet
// folder and puts its bare name into a name field.
enum class PickerSize {
    Ignore,       // the size is not read
    SetSize,      // Width and Height from the picture, then the resolution
    EqualToSize,  // the picture must have the page's Width and Height (else message)
    Read,         // the size is read (an unreadable picture stops), no rule
    Exact,        // exactly exactWidth x exactHeight
    PowersOfTwo,  // width and height both powers of two
    // Width and Height divided by the number chosen in the list `other` (1
    // without one) equal the picture's size, or one of the quotients is 0.
    SizeByResolution,
    // The picture named in the field `other` (in the applet folder), when
    // that field is not empty, has the same size.
    SameAsPicture,
};

struct PickerRule {
    std::string_view button{};
    std::string_view nameField{};
    PickerSize size;
    std::string_view message{};  // the size rule's refusal
    std::string_view other{};    // see PickerSize
    int exactWidth = 0;
    int exactHeight = 0;
    // After the rule: set the size fields as SetSize does.
    bool setSize = false;
    int heightFactor = 1;  // the height set is the picture's times this
    // Size fields to set instead of Width and Height; the resolution is not
    // applied to them.
    std::string_view widthField{};
    std::string_view heightField{};
    // The name goes into its field before the copy, so it stays when the copy fails.
    bool nameBeforeCopy = false;
};

// Where a page's keys live.
enum class SectionKind {
    Applet,       // the applet's section, or its _DEF section for the defaults
    Application,  // the program-wide section, for the defaults too
};

// The code a page runs besides its table, for the rules a table cannot
// say; the pages keep one piece of code for each.
enum class PageCode {
    None,
    Lens,           // the lens fits in half the picture
    Deform,         // the wave offset within the applet width
    Rot,            // the rotate mode decides which controls are in use
    Flag,           // the applet size from the resolution and the wind
    TexturedCube,   // six faces without links
    PictureList,    // a list of pictures, each with a link and a message
    CubeMenu,       // six faces, each with a link and a message
    BookFlip,       // a picture list with flip modes and an extra height
    Mosaic,         // a picture list whose size follows the tiles
    FrameSequence,  // numbered frames and two sounds
    Velk3d,         // textures, light maps and what the render styles need
    Velk3dScript,   // the layout of the chosen script
};

struct PageTable {
    std::span<const FieldRow> fields{};
    std::span<const CheckRow> checks{};
    std::span<const EnableRule> enables{};
    std::span<const SpinRule> spins{};
    std::span<const PresetValue> presets{};
    std::span<const ProductRule> products{};
    std::span<const PickerRule> pickers{};
    RescaleRule rescale{};
    SectionKind section = SectionKind::Applet;
    PageCode code = PageCode::None;
};

}  // namespace velk
