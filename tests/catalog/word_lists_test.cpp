#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "pages/page_fixture.h"

// The word lists of the applets (nations, flag patterns, render styles,
// galaxy scripts, ROT modes, movements, VELK3D scripts and child types,
// palettes, flip modes): the page offers the words and saves the word chosen,
// the markup hands the applet its number. Both must read the one list, or a
// word the page saves would reach the applet as a word, or as another number.
namespace velk {
namespace {

using test::PageFixture;

bool IsWordConversion(Conversion conversion) {
    return conversion == Conversion::WordIndex || conversion == Conversion::WordNumber ||
           conversion == Conversion::WordNumberEmptyZero;
}

// The value of <param name=NAME value="VALUE"> in the markup.
std::optional<std::string> ParamValue(const std::string& markup, std::string_view name) {
    const std::string start = "<param name=" + std::string(name) + " value=\"";
    const size_t at = markup.find(start);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t from = at + start.size();
    return markup.substr(from, markup.find('"', from) - from);
}

// The number the applet reads for the word at `index` of the list: its
// first place in the list, counted from 0 or from 1.
std::string NumberOf(WordList words, size_t index, Conversion conversion) {
    const auto first = std::find(words.begin(), words.end(), words[index]) - words.begin();
    return std::to_string(first + (conversion == Conversion::WordIndex ? 0 : 1));
}

// A page of the applet and its list of these very words, stored under key
// (an empty key: not stored by the page itself).
struct PageList {
    PageKind page;
    const FieldRow* field = nullptr;
};

PageList FindPageList(const AppletInfo& applet, WordList words, std::string_view key) {
    for (const OwnPage& page : applet.pages) {
        for (const FieldRow& field : page.table->fields) {
            if (field.kind == ControlKind::DropDown && field.key == key &&
                field.items.data() == words.data() && field.items.size() == words.size()) {
                return {page.kind, &field};
            }
        }
    }
    return {};
}

class WordListTest : public PageFixture {
  protected:
    WordListTest() { InstallShippedData(); }
};

TEST_F(WordListTest, EveryWordAPageSavesReachesTheMarkupAsItsNumber) {
    for (const AppletInfo& applet : AllApplets()) {
        for (const ParamRow& row : applet.markup.params) {
            if (!IsWordConversion(row.conversion))
                continue;
            SCOPED_TRACE(std::string(applet.key) + " " + std::string(row.name));
            const PageList list = FindPageList(applet, row.words, row.key);
            ASSERT_NE(list.field, nullptr) << "no page stores the key from the markup's own list";
            for (size_t i = 0; i < row.words.size(); ++i) {
                SCOPED_TRACE(std::string(row.words[i]));
                InstallShippedData();  // a script chosen before must not hide these rows
                Open(list.page, applet.key);
                Choose(list.field->name, row.words[i]);
                page->SaveValues();
                EXPECT_EQ(ParamValue(BuildAppletMarkup(settings, applet.key), row.name),
                          NumberOf(row.words, i, row.conversion));
            }
        }
    }
}

bool IsNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The other way round: a list of words on an own page that no markup row
// numbers would reach the applet as the word itself.
TEST(WordLists, EveryListOfWordsOnAPageIsOneTheMarkupNumbers) {
    for (const AppletInfo& applet : AllApplets()) {
        for (const OwnPage& page : applet.pages) {
            for (const FieldRow& field : page.table->fields) {
                if (field.kind != ControlKind::DropDown ||
                    std::all_of(field.items.begin(), field.items.end(), IsNumber)) {
                    continue;
                }
                SCOPED_TRACE(std::string(page.name) + " " + std::string(field.name));
                bool numbered = field.items.data() == applet.markup.entries.flipWords.data();
                for (const ParamRow& row : applet.markup.params) {
                    numbered = numbered || (IsWordConversion(row.conversion) &&
                                            row.words.data() == field.items.data());
                }
                EXPECT_TRUE(numbered);
            }
        }
    }
}

// BOOKFLIP's flip mode is chosen per picture and numbered in the image
// entries.
TEST_F(WordListTest, EveryFlipModeThePageSavesReachesTheMarkupAsItsNumber) {
    const AppletInfo& applet = *FindApplet("BOOKFLIP");
    const WordList flips = applet.markup.entries.flipWords;
    const PageList list = FindPageList(applet, flips, {});
    ASSERT_NE(list.field, nullptr);
    for (size_t i = 0; i < flips.size(); ++i) {
        SCOPED_TRACE(std::string(flips[i]));
        settings.WriteSetting("BOOKFLIP", "Image_1", "a.gif");
        settings.WriteSetting("BOOKFLIP", "Image_2", "b.gif");
        Open(list.page, "BOOKFLIP");
        Choose("list", "a.gif");
        Choose(list.field->name, flips[i]);
        page->SaveValues();
        EXPECT_EQ(ParamValue(BuildAppletMarkup(settings, "BOOKFLIP"), "flip1"),
                  NumberOf(flips, i, Conversion::WordIndex));
    }
}

// The numbers the applets know the words by, whatever the lists' order on
// the page: a word that occurs twice goes by its first place, and an empty
// value counts as the word before the list where the applet reads 0.
TEST_F(WordListTest, TheAppletsNumberTheWordsAsTheyAlwaysHave) {
    struct Case {
        const char* key;
        const char* setting;
        const char* word;
        const char* param;
        const char* number;
    } cases[] = {
        {"FLAG", "FlagNation", "Italy", "nation", "1"},
        {"FLAG", "FlagNation", "Colombia", "nation", "34"},
        {"FLAGLOAD", "FlagPattern", "Small dots", "pattern", "0"},
        {"ROT", "RotMode", "Zoom and rotate", "rotmode", "1"},
        {"ROT", "RotMode", "", "rotmode", "0"},
        {"TUNNEL", "Movement", "Back + anticlockwise rotation", "movement", "8"},
        {"VOXEL", "NumPal", "yellow", "numpal", "7"},
        {"VOXEL", "NumPal", "gray3", "numpal", "27"},
        {"VOXEL", "NumPal", "", "numpal", "0"},
        {"GALAXY", "Script", "All effects all colors", "script", "11"},
        {"GALAXY", "GPalette", "red->white", "gpalette", "5"},
        {"VELK3D", "BackRender", "Environment mapping", "back_render", "14"},
        {"VELK3D", "ChildType", "Cones", "child_type", "3"},
        {"VELK3D", "Script", "Labyrinth", "script", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.word);
        settings.WriteSetting(c.key, c.setting, c.word);
        EXPECT_EQ(ParamValue(BuildAppletMarkup(settings, c.key), c.param), c.number);
    }
}

}  // namespace
}  // namespace velk
