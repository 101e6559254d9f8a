/*
 * Covers the preview page template and the two files the wizard writes into an applet's folder:
 * preview.html and the scroll text. kPageBefore and kPageAfter hold the template's exact CR LF
 * text on either side of the point where markup goes, so a composed page can be compared whole.
 * The PreviewFiles fixture writes a settings file with a LENS section and creates the LENS and
 * FIRE folders under a temporary install folder. Its ScriptedDesktop records each message box,
 * which lets tests check which failures were reported, in what order and with which text and icon.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"
#include "core/markup/scroll_text.h"
#include "markup/markup_test_support.h"
#include "support/limited_child.h"
#include "support/scripted_desktop.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

// clang-format off
constexpr std::string_view kPageBefore =
    "<html>\r\n"
    "\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\"\r\n"
    "content=\"text/html; charset=iso-8859-1\">\r\n"
    "<meta name=\"GENERATOR\" content=\"\">\r\n"
    "<title>Velk Java preview</title>\r\n"
    "</head>\r\n"
    "\r\n"
    "<body bgcolor=\"#102070\" text=\"#FFFF22\" link=\"#5FFF5F\"\r\n"
    "vlink=\"#553AEB\" alink=\"#FF8000\">\r\n"
    "\r\n"
    "<p align=\"center\"><font size=\"6\"><b>Velk Java Preview</b></font>\r\n"
    "\r\n"
    "<p align=\"center\">\r\n";
constexpr std::string_view kPageAfter =
    "</p>\r\n"
    "\r\n"
    "<p align=\"center\"><br>\r\n"
    "</p>\r\n"
    "\r\n"
    "</body>\r\n"
    "</html>\r\n";
// clang-format on

TEST(PreviewPage, TemplateAroundMarkup) {
    // The bare template (markup of nothing) is 22 lines, 413 bytes.
    const std::string empty = ComposePreviewPage("");
    EXPECT_EQ(empty.size(), 413u - 2u);  // "%s" itself is not part of the page
    EXPECT_EQ(empty, std::string(kPageBefore) + std::string(kPageAfter));

    const std::string markup = "<applet code=\"fxlens.class\" width=1 height=2>\r\n</applet>\r\n";
    const std::string page = ComposePreviewPage(markup);
    EXPECT_EQ(page, std::string(kPageBefore) + markup + std::string(kPageAfter));
    // The markup already ends in CR LF, and the page must not add another before "</p>".
    EXPECT_EQ(page.find("\r\n\r\n</p>"), std::string::npos) << "doubled line end before </p>";
    EXPECT_NE(page.find("</applet>\r\n</p>\r\n"), std::string::npos);
}

// SetUp gives the fixture a settings file, an install folder equal to the settings folder, and
// both applet folders, so each write below reaches an existing folder unless a test removes it.
class PreviewFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_.Write("LENS", "Width=300\nHeight=200\nImageFile=pic.jpg\n");
        installDir_ = settings_.dir().string();
        fs::create_directories(AppletFolder(installDir_, "LENS"));
        fs::create_directories(AppletFolder(installDir_, "FIRE"));
    }

    MarkupSettings settings_;
    std::string installDir_;
    ScriptedDesktop desktop_;
};

TEST_F(PreviewFiles, WritesPreviewIntoAppletFolderAndReplacesIt) {
    SettingsStore store(settings_.file());
    const fs::path path = settings_.dir() / "Applet/lens/preview.html";
    EXPECT_EQ(PreviewPagePath(installDir_, "LENS"), path.string());
    WriteFile(path, std::string(100000, 'x'));  // a longer old page

    ASSERT_TRUE(WritePreviewPage(store, desktop_, installDir_, "LENS"));
    EXPECT_EQ(ReadFile(path), ComposePreviewPage(BuildAppletMarkup(store, "LENS")));
    EXPECT_NE(ReadFile(path).find("<param name=image value=\"pic.jpg\">\r\n"), std::string::npos);
    EXPECT_TRUE(desktop_.messages.empty());
}

// The removed folder and the unknown key each produce exactly one message box with the same text,
// Exclamation icon and OK button.
TEST_F(PreviewFiles, WriteFailureIsReported) {
    SettingsStore store(settings_.file());
    fs::remove_all(settings_.dir() / "Applet/lens");
    EXPECT_FALSE(WritePreviewPage(store, desktop_, installDir_, "LENS"));
    EXPECT_FALSE(WritePreviewPage(store, desktop_, installDir_, "NOSUCH"));
    ASSERT_EQ(desktop_.messages.size(), 2u);
    for (const auto& message : desktop_.messages) {
        EXPECT_EQ(message.text, "Error writing preview html file");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
}

// A page that cannot be written whole (a full disk; a file size limit here,
// which binds root too) is reported, and the old page stays as it was.
TEST_F(PreviewFiles, FailedWriteKeepsTheOldPage) {
    // The lambda reports its outcome as a status: 0 when the write failed with exactly that one
    // message, 1 if the write succeeded despite the 200-byte limit, and 2 for any other message
    // state.
    SettingsStore store(settings_.file());
    const fs::path path = settings_.dir() / "Applet/lens/preview.html";
    WriteFile(path, "the old page");
    const int status = test::RunWithFileSizeLimit(200, [&] {
        if (WritePreviewPage(store, desktop_, installDir_, "LENS"))
            return 1;
        return desktop_.messages.size() == 1 &&
                       desktop_.messages[0].text == "Error writing preview html file"
                   ? 0
                   : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(path), "the old page");
    // Only preview.html remains in the folder afterwards, so a failed write leaves no partial or
    // extra file next to the old page.
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename(), "preview.html");
}

// The texts cover the empty file, LF and CR LF kept as they are, and a NUL and high bytes. Each
// one is written, compared on disk, then read back.
TEST_F(PreviewFiles, ScrollTextRoundTripsByteForByte) {
    const fs::path path = settings_.dir() / "Applet/fire/firescr.txt";
    EXPECT_EQ(ScrollTextPath(installDir_, "FIRE"), path.string());
    const std::string texts[] = {
        "",                                        // empty file, not a missing one
        "0123456789",                              // ten bytes
        "line one\nline two\n",                    // LF stays LF
        "Hello\r\nWorld\r\n",                      // CR LF stays CR LF
        std::string("nul\0byte \xE9\xFF end", 16)  // any byte
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteScrollText(desktop_, installDir_, "FIRE", text));
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(ReadFile(path), text);
        // Starting with "left over" shows that ReadScrollText replaces the string's contents and
        // does not append to it.
        std::string read = "left over";
        ASSERT_TRUE(ReadScrollText(desktop_, installDir_, "FIRE", read));
        EXPECT_EQ(read, text);
    }
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(PreviewFiles, ScrollTextReadsFileWrittenElsewhere) {
    WriteFile(settings_.dir() / "Applet/fire/firescr.txt", "only LF\nhere");
    std::string read;
    ASSERT_TRUE(ReadScrollText(desktop_, installDir_, "FIRE", read));
    EXPECT_EQ(read, "only LF\nhere");
}

// The five failures are reported in call order: three reading messages, then two writing messages,
// all with the Exclamation icon.
TEST_F(PreviewFiles, ScrollTextFailuresAreReported) {
    std::string read = "stale";
    EXPECT_FALSE(ReadScrollText(desktop_, installDir_, "FIRE", read));  // missing file
    // A failed read leaves the output empty instead of keeping "stale".
    EXPECT_EQ(read, "");
    fs::create_directories(settings_.dir() / "Applet/fire/firescr.txt");  // a folder
    EXPECT_FALSE(ReadScrollText(desktop_, installDir_, "FIRE", read));
    EXPECT_FALSE(ReadScrollText(desktop_, installDir_, "CFADE", read));  // has no scroll text
    // LENS is refused even though SetUp created its folder.
    EXPECT_FALSE(WriteScrollText(desktop_, installDir_, "LENS", "x"));
    EXPECT_FALSE(WriteScrollText(desktop_, installDir_, "BLOBS", "x"));  // folder missing

    ASSERT_EQ(desktop_.messages.size(), 5u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(desktop_.messages[i].text, "Error reading textscroll file");
    for (size_t i = 3; i < 5; ++i)
        EXPECT_EQ(desktop_.messages[i].text, "Error writing textscroll file");
    for (const auto& message : desktop_.messages) {
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

}  // namespace
}  // namespace velk::test
