// The live preview pane's page: the preview markup untouched, fitted to the
// pane, and files handed over inline.

#include <gtest/gtest.h>

#include "core/markup/data_script.h"
#include "core/markup/live_page.h"

namespace velk {
namespace {

struct SizeCase {
    const char* markup;
    AppletSize size;
};

TEST(LivePage, ReadsTheAppletSizeAsTheRuntimeDoes) {
    const SizeCase cases[] = {
        {"<applet code=\"fxfire.class\" width=320 height=200>\r\n</applet>\r\n", {320, 200}},
        {"<applet code=fxbump.class width=256 height=256>\r\n<param name=a value=\"1\">",
         {256, 256}},
        {"<applet code=\"fxlens.class\" width=\"64\" height='48'>", {64, 48}},
        // What the runtime draws for a size it cannot read.
        {"<applet code=\"fxlens.class\" width= height=200>", {320, 200}},
        {"<applet code=\"fxlens.class\" width=12x height=abc>", {320, 200}},
        {"<applet code=\"fxlens.class\" width=0 height=-5>", {1, 1}},
        {"no applet here", {320, 200}},
        // Only the start tag counts.
        {"<applet code=\"fxlens.class\">\r\n<param name=x value=\" width=9\">", {320, 200}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(AppletSizeOfMarkup(c.markup), c.size);
    }
}

TEST(LivePage, HoldsTheMarkupVerbatimFittedToThePane) {
    const std::string markup =
        "<applet code=\"fxfire.class\" width=640 height=400>\r\n"
        "<param name=credits value=\"x\">\r\n"
        "<script src=\"velkfx.js\"></script>\r\n"
        "</applet>\r\n";
    const std::string page = ComposeLivePage(markup);
    EXPECT_NE(page.find(markup), std::string::npos);
    EXPECT_NE(page.find("charset=iso-8859-1"), std::string::npos);
    // Never larger than its own size, and within the pane with its proportions.
    EXPECT_NE(page.find("width: min(640px, 100vw, calc(100vh * 640 / 400))"), std::string::npos);
    EXPECT_NE(page.find("classList.add('velkfx-fit')"), std::string::npos);
    // The fitting script comes after the markup, before the runtime starts
    // its applets once the page is parsed.
    EXPECT_LT(page.find(markup), page.find("velkfx-fit"));
    EXPECT_EQ(page.find("velkfx.data("), std::string::npos);
}

TEST(LivePage, HandsFilesOverInlineAfterTheMarkup) {
    const std::string markup = "<applet code=\"fxfire.class\" width=1 height=1>\r\n</applet>\r\n";
    const std::string page = ComposeLivePage(markup, {{"firescr.txt", "Hi </script>\r\n"}});
    const std::string given = DataScriptText("firescr.txt", "Hi </script>\r\n");
    ASSERT_NE(page.find(given), std::string::npos);
    EXPECT_LT(page.find(markup), page.find(given));
    // The text cannot end the page's script early.
    EXPECT_EQ(page.find("Hi </script>"), std::string::npos);
}

}  // namespace
}  // namespace velk
