#include "core/markup/applet_markup.h"

#include <utility>

#include "core/catalog/applet_catalog.h"
#include "core/markup/markup_tables.h"

namespace velk {

namespace {

using markup::AppletMarkup;
using markup::Conversion;
using markup::Form;
using markup::ParamRow;
using markup::SectionReader;

// Appends the markup's lines, each ending in CR LF.
class LineWriter {
  public:
    explicit LineWriter(std::string& out) : out_(out) {}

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

std::string EmptyToNo(std::string value) {
    return value.empty() ? std::string("NO") : value;
}

std::string NumberedKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

void WriteStartTag(std::string& out, const AppletMarkup& applet, const SectionReader& read) {
    const std::string_view quote = applet.quotedClass ? "\"" : "";
    out += "<applet code=";
    out += quote;
    out += MainClassName(applet.key);
    out += quote;
    out += " width=";
    if (applet.computedSize) {
        const markup::AppletSize size = applet.computedSize(read);
        out += std::to_string(size.width);
        out += " height=";
        out += std::to_string(size.height);
    } else {
        out += read("Width");
        out += " height=";
        out += read("Height");
    }
    out += ">\r\n";
}

// One entry per picture, up to the first empty Image_n.
void WriteImageEntries(LineWriter& out, const AppletMarkup& applet, const SectionReader& read) {
    const markup::ImageEntries& entries = applet.entries;
    for (int n = 1; entries.maxCount == 0 || n <= entries.maxCount; ++n) {
        const std::string image = read(NumberedKey("Image_", n));
        if (image.empty())
            break;
        out.NumberedParam("image", n, image);
        if (!entries.links)
            continue;
        out.NumberedParam("link", n, EmptyToNo(read(NumberedKey("Link_", n))));
        out.NumberedParam("statusmsg", n, read(NumberedKey("StatusMsg_", n)));
        if (entries.flips) {
            out.NumberedParam(
                "flip", n, markup::WordToIndex(read(NumberedKey("Flip_", n)), markup::FlipWords()));
        }
    }
}

void WriteRows(LineWriter& out, std::span<const ParamRow> rows, const AppletMarkup* applet,
               const SectionReader& read) {
    // Read once: the sheet rows depend on the stored word, not its position.
    bool sheet = false;
    bool sheetKnown = false;
    for (const ParamRow& row : rows) {
        if (row.conversion == Conversion::Entries) {
            if (applet)
                WriteImageEntries(out, *applet, read);
            continue;
        }
        if (row.sheetOnly) {
            if (!sheetKnown) {
                sheet = read("MainType") == "sheet";
                sheetKnown = true;
            }
            if (!sheet)
                continue;
        }
        std::string value = read(row.key);
        switch (row.conversion) {
            case Conversion::EmptyToNo:
                value = EmptyToNo(std::move(value));
                break;
            case Conversion::WordIndex:
                value = markup::WordToIndex(value, row.words);
                break;
            case Conversion::NonEmptyOnly:
                if (value.empty())
                    continue;
                break;
            case Conversion::NationNumber:
                value = markup::NationNumber(value);
                break;
            case Conversion::Verbatim:
            case Conversion::Entries:
                break;
        }
        out.Param(row.name, value, row.form);
    }
}

}  // namespace

std::string BuildAppletMarkup(const SettingsStore& settings, std::string_view key) {
    const AppletMarkup* applet = markup::FindAppletMarkup(key);
    if (!applet)
        return {};
    // One view of the file for the whole build: long image lists read it
    // thousands of times.
    const SettingsStore::Snapshot snapshot(settings);
    const SectionReader read(settings, key);
    // The link lines are shared by all applets.
    const SectionReader shared(settings, kApplicationSection);
    const markup::FrameLines& frame = applet->frame;

    std::string text;
    LineWriter out(text);
    WriteStartTag(text, *applet, read);
    out.Param("credits", markup::CreditText(applet->credit));
    WriteRows(out, applet->rows, applet, read);
    WriteRows(out, markup::OverImageRows(), nullptr, read);

    if (frame.scrollText) {
        const std::string textScroll = read("Textscroll");
        out.Param("textscroll", textScroll);
        if (textScroll != "NO")
            WriteRows(out, markup::ScrollTextRows(), nullptr, read);
    }
    if (frame.linkAndStatus)
        out.Param("reglink", shared("RegLink"));
    out.Param("regnewframe", shared("RegNewFrame"));
    out.Param("regframename", shared("RegFrameName"));
    if (frame.linkAndStatus)
        out.Param("statusmsg", read("StatusMsg"));
    if (frame.memDelayAndSync)
        out.Param("memdelay", read("MemDalay"));
    out.Param("priority", read("TaskPriority"));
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
