#pragma once

#include <span>
#include <string_view>

// What the markup generator (markup/applet_markup.h) writes for an applet,
// described as data: how its start tag is formed, its parameter rows in
// order, and which of the shared lines follow them.
namespace velk {

using WordList = std::span<const std::string_view>;

// How a stored value becomes the value of its parameter line.
enum class Conversion : unsigned char {
    Verbatim,      // the value as read, also when empty
    EmptyToNo,     // an empty value is written as NO
    NonEmptyOnly,  // no line at all for an empty value
    // The stored word becomes its first position in the row's list: counted
    // from 0; counted from 1; or counted from 1 with the empty value as 0,
    // as if the list began with the empty word. A value that is no word of
    // the list is written unchanged.
    WordIndex,
    WordNumber,
    WordNumberEmptyZero,
    ImageEntries,  // marks where the applet's numbered image entries stand
};

// Quoted: <param name=N value="V">   Bare: <param name=N value=V>
enum class Form : unsigned char { Quoted, Bare };

// A row written only while another key holds a given word; an empty key:
// always written.
struct WrittenWhile {
    std::string_view key;
    std::string_view word;
};

struct ParamRow {
    std::string_view name;
    std::string_view key;
    Conversion conversion = Conversion::Verbatim;
    Form form = Form::Quoted;
    WordList words = {};
    WrittenWhile only = {};
};

constexpr ParamRow Param(std::string_view name, std::string_view key) {
    return {name, key};
}
constexpr ParamRow ParamOrNo(std::string_view name, std::string_view key) {
    return {name, key, Conversion::EmptyToNo};
}
constexpr ParamRow BareParam(std::string_view name, std::string_view key) {
    return {name, key, Conversion::Verbatim, Form::Bare};
}
constexpr ParamRow ParamIfSet(std::string_view name, std::string_view key) {
    return {name, key, Conversion::NonEmptyOnly};
}
constexpr ParamRow WordIndexParam(std::string_view name, std::string_view key, WordList words) {
    return {name, key, Conversion::WordIndex, Form::Quoted, words};
}
constexpr ParamRow WordNumberParam(std::string_view name, std::string_view key, WordList words) {
    return {name, key, Conversion::WordNumber, Form::Quoted, words};
}
constexpr ParamRow WordNumberOrZeroParam(std::string_view name, std::string_view key,
                                         WordList words) {
    return {name, key, Conversion::WordNumberEmptyZero, Form::Quoted, words};
}
inline constexpr ParamRow kImageEntries{{}, {}, Conversion::ImageEntries};

// The start tag's width and height: the Width and Height keys, or computed
// from the fire's size and resolutions, or from the flag's wind and
// resolution.
enum class TagSize : unsigned char { WidthAndHeight, Fire, Flag };

// Which credit line the applet carries.
enum class Credit : unsigned char { Effects, Velk3dAndGalaxy };

// The numbered image entries of the image-list applets (image1, link1,
// statusmsg1, flip1, image2 ...): a link and a message per picture when the
// applet's links are per picture, a flip line when a flip list is given.
struct ImageEntries {
    int maxCount = 0;  // 0: up to the first empty image, however many
    WordList flipWords = {};
};

// Which of the shared frame lines an applet gets besides those every applet
// gets; the scroll-text lines follow the applet's scroll text, the link
// lines its links.
struct FrameLines {
    bool memDelayAndSync = true;  // memdelay and MinSYNC
    bool priorityL = false;       // the fixed priorityL line
    bool fixNetscape = false;
};

struct MarkupRows {
    bool quotedClass = true;  // code="x.class" rather than code=x.class
    TagSize size = TagSize::WidthAndHeight;
    Credit credit = Credit::Effects;
    std::span<const ParamRow> params{};
    ImageEntries entries{};
    FrameLines frame{};
};

}  // namespace velk
