// The scroll-text page: the text that scrolls over the effect (kept in the
// applet's scroll-text file), its mode, font, colours and motion, and the
// sample that shows the text as chosen.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// clang-format off
constexpr std::string_view kModes[] = {"horizontal", "vertical", "zooming", "invzooming"};
// The sizes offered for the font. RedrawSample reads the selected one with ParseLeadingInt, so
// "24" gives a 24-point sample.
constexpr std::string_view kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                       "24", "26", "28", "36", "48", "72"};
// These sizes are for the zooming modes and reach past the plain list. With the Less check below,
// a chosen minimum must stay under the chosen maximum.
constexpr std::string_view kMinSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20",
                                          "22", "24", "26", "28", "36", "48", "60", "72", "84",
                                          "96", "108", "120", "132", "144", "156", "168"};
// The maximum sizes end one step beyond the minimum list, so the largest minimum, 168, still has a
// larger maximum, 172.
constexpr std::string_view kMaxSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20",
                                          "22", "24", "26", "28", "36", "48", "60", "72", "84",
                                          "96", "108", "120", "132", "144", "156", "168", "172"};
// The fonts every Java runtime has.
constexpr std::string_view kStandardFonts[] = {"Courier", "Dialog", "TimesRoman", "Helvetica"};

// TablePage reads these rows, and a row's index is its control id. The "standard" row comes before
// "fontName", so during a load the font list is refilled from the stored flag before the stored
// font is selected from it.
constexpr FieldRow kFields[] = {
    Group("scroll", "Scroll text", {}, 0).Span(3),
    Group("font", "Font", {}, 0).Span(2),
    Group("sine", "Sine", {}, 1).Span(3),
    Group("jump", "Jump", {}, 1).Span(2),
    List("mode", {}, kModes, "scroll", 0).Item("TextMode", "horizontal").Span(2),
    Button("fromFile", "Text from file...", "scroll", 0).Tip("Initialize the scroll text from text file"),
    MultiLine("text", "Text", "scroll", 1).Stored(Store::ScrollText).Max(32766).Tip("Text to display").Role(FieldRole::Text),
    Edit("vSpace", "V.Spac.", "scroll", 2).Text("TextVSpace").Digits().Max(4).Tip("Vertical spacing in \"vertical\" mode"),
    Edit("speed", "Speed", "scroll", 2).Text("Textspeed").Digits().Max(2).Tip("Scroll text speed"),
    Edit("yOffset", "Y Offset", "scroll", 2).Text("YOffset").Digits().Max(4).Tip("Y offset of scroll text"),
    Edit("sineAngle", "Angle", "sine", 0).Text("TextSineAngle").Digits().Max(3).Flags(kDisabled).Tip("Sine effect angle"),
    Edit("sineAmpl", "Amplitude", "sine", 0).Text("TextSineAmpl").Digits().Max(5).Tip("Sine amplitude"),
    Edit("sineSpeed", "Speed", "sine", 0).Text("TextSineSpeed").Digits().Max(2).Flags(kDisabled).Tip("Sine effect speed"),
    Edit("jumpAmpl", "Amplitude", "jump", 0).Text("TextJumpAmpl").Digits().Max(5).Tip("Jump amplitude"),
    Edit("jumpSpeed", "Speed", "jump", 0).Text("TextJumpSpeed").Digits().Max(2).Flags(kDisabled).Tip("Jump speed"),
    Check("shadow", "Shadow", "font", 5).YesNo("TextShadow").Tip("Enable/disable shadow effect for scroll text"),
    ColourButton("colour", "Color...", "font", 2).ColourKeys("TextColRed", "TextColGreen", "TextColBlu").Tip("Show dialog of colors"),
    Check("standard", "Standard", "font", 1).YesNo("TextStdFont").Flags(kChecked).Tip("Use only standard java fonts"),
    List("fontName", {}, {}, "font", 0).Flags(kSorted).Item("TextFont", kFirstItem).Tip("Font used for scroll text"),
    List("size", "Size", kSizes, "font", 1).Item("TextSize", "24").Tip("Scroll text's size"),
    List("minSize", "Min size", kMinSizes, "font", 3).Item("TextSizeMin", "8").Tip("Min fontsize in \"zooming\" mdoe"),
    List("maxSize", "Max size", kMaxSizes, "font", 4).Item("TextSizeMax", "172").Tip("Max fontsize in \"zooming\" mode"),
    Check("italic", "Italic", "font", 2).YesNo("TextItalic"),
    Check("bold", "Bold", "font", 2).YesNo("TextBold").Tip("Enable/disable bold effect"),
    ColourButton("shadowColour", "Shadow color..", "font", 5).ColourKeys("TextSColRed", "TextSColGreen", "TextSColBlu").Tip("Show dialog of colors for shadow effect"),
    Sample("sample", {}, 2),
};

// Only the first failure is reported, in table order. vSpace is required only while enabled, which
// SelectScrollMode allows in "vertical" mode. The size order is checked only while minSize is
// enabled, so a maximum of 24 with a minimum of 36 is refused.
constexpr CheckRow kChecks[] = {
    Required("vSpace").If(When::Enabled),
    Required("speed"), Required("yOffset"),
    Required("sineAngle"), Required("sineAmpl"), Required("sineSpeed"),
    Required("jumpAmpl"), Required("jumpSpeed"),
    Less("minSize", "maxSize", "Font's max size must be greater than min. size").If(When::Enabled),
};

// A ticked shadow enables its colour. A nonzero amplitude enables that effect's angle and speed,
// so an amplitude of "0" greys them out.
constexpr EnableRule kEnables[] = {
    {"shadow", EnableWhen::Checked, "shadowColour"},
    {"sineAmpl", EnableWhen::NonZeroInt, "sineAngle"},
    {"sineAmpl", EnableWhen::NonZeroInt, "sineSpeed"},
    {"jumpAmpl", EnableWhen::NonZeroInt, "jumpSpeed"},
};

// Which fields each mode offers.
struct ModeFields {
    std::string_view mode;
    bool sizes;       // "Min size", "Max size"
    bool vSpace;      // "V.Spac."
    bool amplitudes;  // "Y Offset", both "Amplitude" boxes
};
// A mode missing from this list leaves the enabled state of every control as it was.
constexpr ModeFields kModeFields[] = {
    {"horizontal", false, false, true},
    {"vertical",   false, true,  false},
    {"zooming",    true,  false, false},
    {"invzooming", true,  false, false},
};
// clang-format on

constexpr PageTable kTable{.fields = kFields, .checks = kChecks, .enables = kEnables};

// This question is asked only when the user unticks "Standard", not while values load.
constexpr std::string_view kNonStandardFontQuestion =
    "Warning: using not standard fonts can produce different results on different browsers and "
    "computers, continue ?";

// Adds the mode, font and sample behaviour to the table-driven page. Every change runs through
// TablePage's rules first and then through OnChanged here.
class ScrollTextPage : public TablePage {
  public:
    ScrollTextPage() : TablePage(kTable) {}

  protected:
    // Runs at the end of Build, before any load. The font list starts with the standard fonts, and
    // the sample draws the table's initial values.
    void EntrySetup() override {
        FillFonts(true);
        RedrawSample();
    }

    // Also runs for each loaded field, so the enabled fields and the sample follow the stored mode
    // and font without extra code.
    void OnChanged(ControlId id) override {
        if (id == Id("mode"))
            SelectScrollMode();
        if (id == Id("standard"))
            ToggleStandardFonts();
        RedrawSample();
    }

    void OnClicked(ControlId id) override {
        if (id == Id("fromFile"))
            LoadTextFromFile();
    }

  private:
    // For "zooming", for example, the size lists are enabled, and "V.Spac.", "Y Offset" and both
    // amplitude boxes are disabled.
    void SelectScrollMode() {
        const std::string mode = Ctl("mode").SelectedText();
        for (const ModeFields& fields : kModeFields) {
            if (fields.mode != mode)
                continue;
            Ctl("minSize").enabled = fields.sizes;
            Ctl("maxSize").enabled = fields.sizes;
            Ctl("vSpace").enabled = fields.vSpace;
            Ctl("yOffset").enabled = fields.amplitudes;
            Ctl("sineAmpl").enabled = fields.amplitudes;
            Ctl("jumpAmpl").enabled = fields.amplitudes;
        }
    }

    void ToggleStandardFonts() {
        Control& standard = Ctl("standard");
        // A load that turns "Standard" off fills the full family list without asking.
        if (!standard.checked && !Loading()) {
            const MessageAnswer answer = Context().GetDesktop().ShowMessage(
                kNonStandardFontQuestion, MessageIcon::Question, MessageButtons::YesNo);
            // Declining puts the tick back and leaves the list as it was.
            if (answer == MessageAnswer::No) {
                standard.checked = true;
                return;
            }
        }
        FillFonts(standard.checked);
    }

    // The font list: the standard fonts, or every family of the desktop.
    void FillFonts(bool standardOnly) {
        Control& list = Ctl("fontName");
        list.items.clear();
        if (standardOnly) {
            list.items.assign(std::begin(kStandardFonts), std::end(kStandardFonts));
        } else {
            // Families are taken up to the first empty name; any that come after it are dropped.
            for (std::string& family : Context().GetDesktop().FontFamilies()) {
                if (family.empty())
                    break;
                list.items.push_back(std::move(family));
            }
        }
        // The order ignores case, and names that compare equal keep the order they came in. The
        // first font is then selected, or none when the list is empty.
        std::stable_sort(list.items.begin(), list.items.end(),
                         [](const std::string& a, const std::string& b) {
                             return ToLowerAscii(a) < ToLowerAscii(b);
                         });
        list.selected = list.items.empty() ? -1 : 0;
    }

    void RedrawSample() {
        Control& sample = Ctl("sample");
        sample.font.family = Ctl("fontName").SelectedText();
        // The size list's text, such as "24", becomes the point size.
        sample.font.pointSize = static_cast<int>(ParseLeadingInt(Ctl("size").SelectedText()));
        sample.font.bold = Ctl("bold").checked;
        sample.font.italic = Ctl("italic").checked;
        sample.font.colour = Ctl("colour").colour;
        sample.text = Ctl("text").text;
        // The horizontal mode scrolls a single line, so line breaks show as spaces: "a\r\nb"
        // becomes "a  b", with two spaces.
        if (Ctl("mode").SelectedText() == "horizontal") {
            std::replace(sample.text.begin(), sample.text.end(), '\r', ' ');
            std::replace(sample.text.begin(), sample.text.end(), '\n', ' ');
        }
    }

    void LoadTextFromFile() {
        Desktop& desktop = Context().GetDesktop();
        FileDialogRequest request;
        request.filters = {{"Text Files (*.txt)", "*.txt"}, {"All files (*.*)", "*"}};
        request.mustExist = true;
        const auto path = desktop.ChooseOpenFile(request);
        if (!path)
            return;
        std::error_code error;
        std::ifstream in;
        // Only a regular file is opened. A missing path, a directory or a failed open leaves the
        // stream closed and ends in the error message below.
        if (std::filesystem::is_regular_file(*path, error))
            in.open(*path, std::ios::binary);
        std::string text;
        if (in)
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Reading stops at end of file, so only an unopened stream or a hard read error counts as
        // a failure. An empty file gives empty text.
        if (!in.is_open() || in.bad()) {
            desktop.ShowMessage("Error reading file", MessageIcon::Exclamation, MessageButtons::Ok);
            return;
        }
        // The text is set through the model, then Changed runs so the rules and the sample follow
        // the new text as if it had been typed.
        Model().SetEditText(Id("text"), text);
        Changed(Id("text"));
    }
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeScrollTextPage() {
    return std::make_unique<ScrollTextPage>();
}

}  // namespace velk
