/*
 * Turns one applet's settings section into its applet element. BuildAppletMarkup finds the key in
 * the catalog and writes the start tag. It then passes the applet's own rows and the shared rows
 * to WriteRows. WriteRows reads each key through a SectionReader, converts the value as its row
 * says, and hands the line to LineWriter. Picture lists are expanded at the point where the row
 * table places its ImageEntries row.
 */
#include "core/markup/applet_markup.h"

#include <optional>
#include <utility>

#include "core/catalog/applet_catalog.h"
#include "core/markup/markup_tables.h"

namespace velk {

namespace {

using markup::SectionReader;

// Appends the markup's lines, each ending in CR LF.
class LineWriter {
  public:
    explicit LineWriter(std::string& out) : out_(out) {}

    // Bare writes the value exactly as stored, unquoted and unescaped. Quoted wraps it in double
    // quotes and turns each quote inside into &quot;, so He said "hi" becomes value="He said
    // &quot;hi&quot;".
    void Param(std::string_view name, std::string_view value, Form form = Form::Quoted) {
        out_ += "<param name=";
        out_ += name;
        if (form == Form::Bare) {
            out_ += " value=";
            out_ += value;
            out_ += ">\r\n";
            return;
        }
        out_ += " value=\"";
        // A quote inside the value would end the attribute early; the entity
        // reaches the applet as the same quote.
        for (char c : value) {
            if (c == '"') {
                out_ += "&quot;";
            } else {
                out_ += c;
            }
        }
        out_ += "\">\r\n";
    }

    // name followed by n: image1, link12 ...
    void NumberedParam(std::string_view name, int n, std::string_view value) {
        // The member buffer is reused for every numbered line, so a long image list keeps one name
        // string's capacity.
        numberedName_.assign(name);
        numberedName_ += std::to_string(n);
        Param(numberedName_, value);
    }

    void Line(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }

  private:
    std::string& out_;
    std::string numberedName_;
};

// An empty setting is written as NO. For example, an empty Link_3 gives link3 the value "NO".
std::string EmptyToNo(std::string value) {
    return value.empty() ? std::string("NO") : value;
}

std::string NumberedKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

// Fire and Flag applets get a size computed from their own settings. WidthAndHeight yields
// nullopt, so the start tag uses the stored Width and Height text.
std::optional<markup::AppletSize> ComputedSize(TagSize size, const SectionReader& read) {
    switch (size) {
        case TagSize::Fire:
            return markup::FireSize(read("XRes"), read("FireWidth"), read("YRes"),
                                    read("FireHeight"));
        case TagSize::Flag:
            return markup::FlagSize(read("Wind"), read("FlagRes"));
        case TagSize::WidthAndHeight:
            break;
    }
    return std::nullopt;
}

void WriteStartTag(std::string& out, const AppletInfo& applet, const SectionReader& read) {
    const std::string_view quote = applet.markup.quotedClass ? "\"" : "";
    out += "<applet code=";
    out += quote;
    out += applet.mainClass;
    out += quote;
    out += " width=";
    if (const auto size = ComputedSize(applet.markup.size, read)) {
        out += std::to_string(size->width);
        out += " height=";
        out += std::to_string(size->height);
    } else {
        // The stored text goes in unparsed, so whatever Width and Height hold reaches the tag
        // verbatim.
        out += read("Width");
        out += " height=";
        out += read("Height");
    }
    out += ">\r\n";
}

// One entry per picture, up to the first empty Image_n.
void WriteImageEntries(LineWriter& out, const AppletInfo& applet, const SectionReader& read) {
    const ImageEntries& entries = applet.markup.entries;
    // A maxCount of 0 means no upper bound, and the list ends only at the first empty Image_n.
    // With maxCount 3 and Image_1 to Image_5 set, only image1 to image3 are written.
    for (int n = 1; entries.maxCount == 0 || n <= entries.maxCount; ++n) {
        const std::string image = read(NumberedKey("Image_", n));
        if (image.empty())
            break;
        out.NumberedParam("image", n, image);
        if (!applet.linksPerPicture)
            continue;
        // link, statusmsg and, when the applet has flip words, flip follow each image line under
        // the same number. flip is the stored word's zero-based position in flipWords.
        out.NumberedParam("link", n, EmptyToNo(read(NumberedKey("Link_", n))));
        out.NumberedParam("statusmsg", n, read(NumberedKey("StatusMsg_", n)));
        if (!entries.flipWords.empty()) {
            out.NumberedParam("flip", n,
                              markup::ConvertWord(read(NumberedKey("Flip_", n)),
                                                  Conversion::WordIndex, entries.flipWords));
        }
    }
}

void WriteRows(LineWriter& out, std::span<const ParamRow> rows, const AppletInfo* applet,
               const SectionReader& read) {
    for (const ParamRow& row : rows) {
        // This row marks where the picture list goes among the applet's own rows. The shared
        // tables are passed with no applet, so such a row there writes nothing.
        if (row.conversion == Conversion::ImageEntries) {
            if (applet)
                WriteImageEntries(out, *applet, read);
            continue;
        }
        // The condition looks at the stored word, not its position.
        if (!row.only.key.empty() && read(row.only.key) != row.only.word)
            continue;
        std::string value = read(row.key);
        switch (row.conversion) {
            case Conversion::EmptyToNo:
                value = EmptyToNo(std::move(value));
                break;
            // NonEmptyOnly drops the whole line, name included, when the setting is empty.
            case Conversion::NonEmptyOnly:
                if (value.empty())
                    continue;
                break;
            case Conversion::WordIndex:
            case Conversion::WordNumber:
            case Conversion::WordNumberEmptyZero:
                value = markup::ConvertWord(value, row.conversion, row.words);
                break;
            case Conversion::Verbatim:
            case Conversion::ImageEntries:
                break;
        }
        out.Param(row.name, value, row.form);
    }
}

}  // namespace

// Lines come in a fixed order: the start tag, credits, the applet's rows, the over-image rows,
// textscroll and its rows, link and frame lines, the frame-specific extras, the no-Java line, and
// the closing tag.
std::string BuildAppletMarkup(const SettingsStore& settings, std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    if (!applet)
        return {};
    // One view of the file for the whole build: long image lists read it
    // thousands of times.
    const SettingsStore::Snapshot snapshot(settings);
    const SectionReader read(settings, key);
    // The link lines are shared by all applets.
    const SectionReader shared(settings, kApplicationSection);
    const FrameLines& frame = applet->markup.frame;
    // Applets whose pictures carry their own links and messages have no
    // applet-wide ones.
    const bool linkAndStatus = !applet->linksPerPicture;

    std::string text;
    LineWriter out(text);
    WriteStartTag(text, *applet, read);
    out.Param("credits", markup::CreditText(applet->markup.credit));
    WriteRows(out, applet->markup.params, applet, read);
    WriteRows(out, markup::OverImageRows(), nullptr, read);

    if (!applet->scrollText.empty()) {
        const std::string textScroll = read("Textscroll");
        out.Param("textscroll", textScroll);
        // The scroll-text rows follow only when textscroll is anything but the literal NO. An
        // empty value still writes them.
        if (textScroll != "NO")
            WriteRows(out, markup::ScrollTextRows(), nullptr, read);
    }
    if (linkAndStatus)
        out.Param("reglink", shared("RegLink"));
    out.Param("regnewframe", shared("RegNewFrame"));
    out.Param("regframename", shared("RegFrameName"));
    if (linkAndStatus)
        out.Param("statusmsg", read("StatusMsg"));
    // memDelayAndSync governs two lines, memdelay here and MinSYNC after priority, so the two
    // appear together or not at all.
    if (frame.memDelayAndSync)
        out.Param("memdelay", read("MemDalay"));
    out.Param("priority", read("TaskPriority"));
    // This fixed line always carries the value 3, whatever the settings hold.
    if (frame.priorityL)
        out.Line("<param name=priorityL value=\"3\">");
    if (frame.memDelayAndSync)
        out.Param("MinSYNC", read("MinSYNC"));
    if (frame.fixNetscape)
        out.Param("fixnetscape", read("FixNetscape"));
    // Not a parameter: browsers without Java show it, so it stays as typed.
    out.Line(read("NoJavaMsg"));
    out.Line("</applet>");
    return text;
}

}  // namespace velk
