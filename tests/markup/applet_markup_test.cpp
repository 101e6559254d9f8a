/*
 * Tests BuildAppletMarkup, which reads one settings section by key and returns applet HTML as
 * lines ending in CR LF, and the FireSize and FlagSize helpers that work out applet dimensions.
 * The fixture writes a section through MarkupSettings, opens a SettingsStore on that file, builds
 * the markup and splits it with Lines. The checks then go by whole-line matches or by counting
 * lines that start with a given prefix. The cases cover line counts, line order, empty and missing
 * values, stored words turned into list positions, quoting, list cut-offs and size arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/markup/applet_markup.h"
#include "core/markup/markup_tables.h"
#include "markup/markup_test_support.h"

namespace velk::test {
namespace {

// Splits on CR LF only, so every line must end in CR LF; for "a\r\nb\r\n" the result is {"a","b"}
// and start ends at 6, equal to the size. Text after the last CR LF is dropped with a non-fatal
// failure. Empty markup gives an empty vector and passes.
std::vector<std::string> Lines(const std::string& markup) {
    std::vector<std::string> lines;
    size_t start = 0;
    // end is set inside the loop condition, and start then moves past both separator bytes.
    for (size_t end; (end = markup.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(markup.substr(start, end - start));
    }
    // Without this check, a last line missing its CR LF would vanish silently, and the count
    // checks would still pass.
    EXPECT_EQ(start, markup.size()) << "text after the last CR LF";
    return lines;
}

// Needs an exact match of the whole line, so a single added space fails it.
bool HasLine(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The prefix can also match longer names; "<param name=image" counts image1, image2 and any other
// name that begins that way.
size_t CountPrefix(const std::vector<std::string>& lines, std::string_view prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.starts_with(prefix); });
}

class AppletMarkupTest : public ::testing::Test {
  protected:
    // The store is built after Write so that it reads the section just written for this call.
    std::vector<std::string> Build(std::string_view key, std::string_view section) {
        settings_.Write(key, section);
        SettingsStore store(settings_.file());
        return Lines(BuildAppletMarkup(store, key));
    }

    MarkupSettings settings_;
};

// Exactly "NO" gives 18 lines; lowercase, empty, a file name or a missing key all give 40, which
// is 22 lines more.
TEST_F(AppletMarkupTest, ScrollTextBlockFollowsTextscroll) {
    struct Case {
        const char* textscroll;  // nullptr: key missing
        size_t lines;
    };
    // Only exactly NO switches the 22 text lines off.
    const Case cases[] = {{"NO", 18}, {"", 40}, {"no", 40}, {"huerscr.txt", 40}, {nullptr, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textscroll ? c.textscroll : "(missing)");
        const std::string section =
            c.textscroll ? "Textscroll=" + std::string(c.textscroll) + "\n" : "";
        const auto lines = Build("HUEROT", section);
        EXPECT_EQ(lines.size(), c.lines);
        // The textscroll parameter is written in every case and echoes the stored text, "NO"
        // included, or is empty when the key is missing.
        EXPECT_TRUE(HasLine(lines, "<param name=textscroll value=\"" +
                                       std::string(c.textscroll ? c.textscroll : "") + "\">"));
        // texttype is one of the 22 extra lines, so it appears only in the 40-line cases.
        EXPECT_EQ(HasLine(lines, "<param name=texttype value=\"\">"), c.lines == 40);
    }
}

// With Textscroll=NO the 18 lines come in a fixed order, and the NoJavaMsg text sits on its own
// line just before the closing tag.
TEST_F(AppletMarkupTest, HuerotLineOrderWithScrollTextOff) {
    const auto lines = Build("HUEROT", "Textscroll=NO\nNoJavaMsg=Sorry\n");
    const std::vector<std::string> names = {"<applet ",
                                            "<param name=credits ",
                                            "<param name=res ",
                                            "<param name=image ",
                                            "<param name=hueshift ",
                                            "<param name=overimg ",
                                            "<param name=overimgX ",
                                            "<param name=overimgY ",
                                            "<param name=textscroll ",
                                            "<param name=reglink ",
                                            "<param name=regnewframe ",
                                            "<param name=regframename ",
                                            "<param name=statusmsg ",
                                            "<param name=memdelay ",
                                            "<param name=priority ",
                                            "<param name=MinSYNC ",
                                            "Sorry",
                                            "</applet>"};
    // ASSERT stops the test here so that lines[i] below never reads past the end.
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(names[i])) << i << ": " << lines[i];
    }
}

// Some empty values become NO and others stay empty, depending on the key and field. FIRE ignores
// Width and computes width from XRes times FireWidth, 2*160=320, with height 0 because no height
// values are given. For LENS the section's RegLink is not used. TMAPCUBE writes lightpower without
// quotes.
TEST_F(AppletMarkupTest, FrameValueEdges) {
    struct Case {
        const char* name;
        const char* key;
        const char* section;
        const char* line;
    };
    const Case cases[] = {
        {"empty OverImage is NO", "HUEROT", "OverImage=\n", R"(<param name=overimg value="NO">)"},
        {"empty OverImgX stays empty", "HUEROT", "OverImgX=\n",
         R"(<param name=overimgX value="">)"},
        {"empty Width leaves width= bare", "HUEROT", "Width=\nHeight=90\n",
         R"(<applet code="fxhuerot.class" width= height=90>)"},
        {"computed size ignores Width", "FIRE", "Width=999\nXRes=2\nFireWidth=160\n",
         R"(<applet code="fxfire.class" width=320 height=0>)"},
        {"RegLink comes from Application", "LENS", "RegLink=own.html\n",
         R"(<param name=reglink value="http://www.example.com/">)"},
        {"empty BackImage is NO", "ROT", "", R"(<param name=backimage value="NO">)"},
        {"IFSFRACT keeps an empty BackImage", "IFSFRACT", "", R"(<param name=backimage value="">)"},
        {"BLUR sound file kept", "BLUR", "AudioPing=ping.au\n",
         R"(<param name=audioping value="ping.au">)"},
        {"BLUR missing sound is NO", "BLUR", "", R"(<param name=audiopong value="NO">)"},
        {"VOXEL map empty is NO", "VOXEL", "ImageFile=\n", R"(<param name=mapimg value="NO">)"},
        {"TMAPCUBE light bare", "TMAPCUBE", "LIntensity=80\n", "<param name=lightpower value=80>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(HasLine(Build(c.key, c.section), c.line));
    }
}

// Reads the raw string instead of using Build, so the exact bytes are checked: an empty NoJavaMsg
// still gives an empty CR LF line before the closing tag, and the markup ends in CR LF.
TEST_F(AppletMarkupTest, EmptyNoJavaMessageGivesEmptyLineBeforeEnd) {
    settings_.Write("BLUR", "NoJavaMsg=\n");
    SettingsStore store(settings_.file());
    const std::string markup = BuildAppletMarkup(store, "BLUR");
    EXPECT_TRUE(markup.ends_with("<param name=priority value=\"\">\r\n\r\n</applet>\r\n"));
}

// Stored words become list positions; a word in no list stays as it is.
TEST_F(AppletMarkupTest, WordsBecomePositions) {
    struct Case {
        const char* key;
        const char* section;
        const char* line;
    };
    // Matching is case-sensitive: "italy" and "Sheet" stay as typed. A missing value gives 0 for
    // VOXEL, ROT and TUNNEL but an empty value for FLAG nation and BOOKFLIP flip1. FLAG keeps
    // "triangles" as text while FLAGLOAD turns its pattern into a position, and GALAXY keeps
    // Script as text.
    const Case cases[] = {
        {"VOXEL", "NumPal=yellow\n", R"(<param name=numpal value="7">)"},
        {"VOXEL", "NumPal=gray\n", R"(<param name=numpal value="18">)"},
        {"VOXEL", "", R"(<param name=numpal value="0">)"},
        {"VOXEL", "NumPal=purple\n", R"(<param name=numpal value="purple">)"},
        {"ROT", "RotMode=Zoom and rotate\n", R"(<param name=rotmode value="1">)"},
        {"ROT", "", R"(<param name=rotmode value="0">)"},
        {"TUNNEL", "", R"(<param name=movement value="0">)"},
        {"TUNNEL", "Movement=Advance\n", R"(<param name=movement value="1">)"},
        {"FLAG", "FlagNation=Italy\n", R"(<param name=nation value="1">)"},
        {"FLAG", "FlagNation=Peru'\n", R"(<param name=nation value="30">)"},
        {"FLAG", "FlagNation=italy\n", R"(<param name=nation value="italy">)"},
        {"FLAG", "", R"(<param name=nation value="">)"},
        {"FLAG", "FlagPattern=triangles\n", R"(<param name=pattern value="triangles">)"},
        {"FLAGLOAD", "FlagPattern=Triple dots dithered 2\n", R"(<param name=pattern value="7">)"},
        {"BOOKFLIP", "Image_1=a.gif\nFlip_1=IN -> up-right\n", R"(<param name=flip1 value="0">)"},
        {"BOOKFLIP", "Image_1=a.gif\n", R"(<param name=flip1 value="">)"},
        {"VELK3D", "MainType=sphere\n", R"(<param name=main_type value="0">)"},
        {"VELK3D", "MainType=Sheet\n", R"(<param name=main_type value="Sheet">)"},
        {"VELK3D", "ChildType=Cones\n", R"(<param name=child_type value="3">)"},
        {"VELK3D", "Backmode=sphere\n", R"(<param name=back_type value="1">)"},
        {"VELK3D", "BackRender=Particles\n", R"(<param name=back_render value="11">)"},
        {"GALAXY", "GPalette=white\n", R"(<param name=gpalette value="0">)"},
        {"GALAXY", "Script=Circular galaxy\n", R"(<param name=script value="Circular galaxy">)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.section);
        EXPECT_TRUE(HasLine(Build(c.key, c.section), c.line));
    }
}

// Nine sheet_ lines appear only for lowercase "sheet"; "Sheet", which is kept as text in
// main_type, gives none.
TEST_F(AppletMarkupTest, Velk3dSheetLinesOnlyForStoredSheet) {
    const std::pair<const char*, size_t> cases[] = {
        {"sheet", 9}, {"sphere", 0}, {"Sheet", 0}, {"cone", 0}, {"", 0}};
    for (const auto& [mainType, sheetLines] : cases) {
        SCOPED_TRACE(mainType);
        const auto lines = Build("VELK3D", "MainType=" + std::string(mainType) + "\n");
        EXPECT_EQ(CountPrefix(lines, "<param name=sheet_"), sheetLines);
    }
}

// An empty Texture1 is skipped without ending the textures, unlike image lists, and phongmap is
// absent when not set.
TEST_F(AppletMarkupTest, Velk3dWritesOnlyTexturesThatAreSet) {
    const auto lines = Build("VELK3D", "Texture0=t0.jpg\nTexture1=\nTexture2=t2.jpg\n");
    EXPECT_TRUE(HasLine(lines, R"(<param name=texture0 value="t0.jpg">)"));
    EXPECT_EQ(CountPrefix(lines, "<param name=texture1 "), 0u);
    EXPECT_TRUE(HasLine(lines, R"(<param name=texture2 value="t2.jpg">)"));
    EXPECT_EQ(CountPrefix(lines, "<param name=phongmap "), 0u);
}

// Images stop at the first empty Image_N, so later entries are dropped. TMAPCUBE takes at most six
// of seven images and writes no link lines.
TEST_F(AppletMarkupTest, ImageListsEndAtFirstEmptyImage) {
    struct Case {
        const char* key;
        const char* section;
        size_t images;
    };
    const Case cases[] = {
        {"CFADE", "Image_1=\nImage_2=b.jpg\n", 0},
        {"CFADE", "Image_1=a\nImage_2=b\nImage_3=\nImage_4=d\n", 2},
        {"CUBEMENU", "Image_1=a\nImage_2=b\nImage_3=\nImage_4=d\n", 2},
        {"TMAPCUBE",
         "Image_1=a\nImage_2=b\nImage_3=c\nImage_4=d\nImage_5=e\nImage_6=f\nImage_7=g\n", 6},
        {"MOSAIC", "Image_1=a\nImage_2=b\nImage_3=c\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.section);
        const auto lines = Build(c.key, c.section);
        EXPECT_EQ(CountPrefix(lines, "<param name=image"), c.images);
        // Comparing through std::string tests the text, not the pointer.
        EXPECT_EQ(CountPrefix(lines, "<param name=link"),
                  c.key == std::string("TMAPCUBE") ? 0 : c.images);
    }
}

// With no images, res at index 2 is followed directly by speed at index 3, with no image lines
// between them.
TEST_F(AppletMarkupTest, CfadeWithoutImagesGoesFromResToSpeed) {
    const auto lines = Build("CFADE", "Res=1\nFrameSpeed=5\n");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], R"(<param name=res value="1">)");
    EXPECT_EQ(lines[3], R"(<param name=speed value="5">)");
}

// The markup has no size limit: a long list is written whole.
TEST_F(AppletMarkupTest, LongImageListIsComplete) {
    std::string section;
    for (int n = 1; n <= 600; ++n) {
        section += "Image_" + std::to_string(n) + "=picture-with-a-long-name-" + std::to_string(n) +
                   ".jpg\n";
        section += "Link_" + std::to_string(n) + "=http://www.example.com/page" +
                   std::to_string(n) + ".html\n";
    }
    settings_.Write("BOOKFLIP", section);
    SettingsStore store(settings_.file());
    const std::string markup = BuildAppletMarkup(store, "BOOKFLIP");
    // 600 image and link pairs push the markup past 32767 bytes, and the counts check that nothing
    // is cut at that size.
    EXPECT_GT(markup.size(), 32767u);
    const auto lines = Lines(markup);
    EXPECT_EQ(CountPrefix(lines, "<param name=link"), 600u);
    EXPECT_TRUE(
        HasLine(lines, R"(<param name=image600 value="picture-with-a-long-name-600.jpg">)"));
    EXPECT_EQ(lines.back(), "</applet>");
}

// A double quote would end a quoted value early and hand the applet a cut
// value; it is written as an entity, which the browser turns back into the
// quote. Bare values and the no-Java text stay exactly as typed.
TEST_F(AppletMarkupTest, QuoteInsideQuotedValueIsWrittenAsEntity) {
    struct Case {
        const char* key;
        const char* section;
        const char* line;
    };
    // A quote inside a quoted value becomes &quot;, but the bare bump_height value keeps its
    // quote. The NoJavaMsg HTML is passed through unchanged, and an existing "&amp;" is not
    // escaped a second time.
    const Case cases[] = {
        {"HUEROT", "ImageFile=a\"b.gif\n", R"(<param name=image value="a&quot;b.gif">)"},
        {"CFADE", "Image_1=x\".jpg\nStatusMsg_1=Say \"hi\" now\n",
         R"(<param name=image1 value="x&quot;.jpg">)"},
        {"CFADE", "Image_1=x.jpg\nStatusMsg_1=Say \"hi\" now\n",
         R"(<param name=statusmsg1 value="Say &quot;hi&quot; now">)"},
        {"HUEROT", "Textscroll=NO\nStatusMsg=\"\n", R"(<param name=statusmsg value="&quot;">)"},
        {"BUMP", "BumpEight=1\"2\n", R"(<param name=bump_height value=1"2>)"},
        {"HUEROT", "NoJavaMsg=<a href=\"get.html\">Get Java</a>\n",
         R"(<a href="get.html">Get Java</a>)"},
        {"HUEROT", "ImageFile=a&amp;b\n", R"(<param name=image value="a&amp;b">)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(HasLine(Build(c.key, c.section), c.line));
    }
}

// Key lookup is case-sensitive: "fire" gives empty output even though FIRE works, and an empty or
// unknown key gives empty output too.
TEST_F(AppletMarkupTest, KeyOutsideCatalogGivesNothing) {
    settings_.Write("fire", "Width=1\n");
    SettingsStore store(settings_.file());
    EXPECT_EQ(BuildAppletMarkup(store, "fire"), "");
    EXPECT_EQ(BuildAppletMarkup(store, ""), "");
    EXPECT_EQ(BuildAppletMarkup(store, "NOSUCH"), "");
}

TEST(ComputedSize, FireAndFlag) {
    struct Case {
        const char* name;
        markup::AppletSize size;
        long width, height;
    };
    // Fire gives XRes*FireWidth by YRes*FireHeight, so 2*160=320 and 2*60=120. Only a leading
    // number counts, so " 3px" reads as 3 and "x" as 0, and overflow clamps to INT_MAX or INT_MIN.
    // The flag numbers fit (151+2*wind)*res by (101+2*wind)*res with wind held to 0..20; wind 8 at
    // res 3 gives 167*3=501 by 117*3=351. An empty res gives 0 by 0.
    const Case cases[] = {
        {"fire 2x160 by 2x60", markup::FireSize("2", "160", "2", "60"), 320, 120},
        {"fire without XRes", markup::FireSize("", "160", "1", "60"), 0, 60},
        {"fire leading number", markup::FireSize(" 3px", "10", "x", "10"), 30, 0},
        {"fire giant values",
         markup::FireSize("99999999999", "99999999999", "-99999999999", "99999999999"), INT_MAX,
         INT_MIN},
        {"flag wind 0 res 1", markup::FlagSize("0", "1"), 151, 101},
        {"flag wind 20 res 2", markup::FlagSize("20", "2"), 382, 282},
        {"flag wind 8 res 3", markup::FlagSize("8", "3"), 501, 351},
        {"flag wind 10 res 1", markup::FlagSize("10", "1"), 171, 121},
        {"flag wind above 20 takes 20", markup::FlagSize("35", "1"), 191, 141},
        {"flag negative wind takes 0", markup::FlagSize("-4", "1"), 151, 101},
        {"flag without res", markup::FlagSize("5", ""), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.size.width, c.width);
        EXPECT_EQ(c.size.height, c.height);
    }
}

}  // namespace
}  // namespace velk::test
