/*
 * Checks the markup and preview commands against the library functions behind them. The expected
 * markup is built in-process by BuildAppletMarkup from the same appletw.ini the program reads, and
 * the preview file is compared with ComposePreviewPage of that markup. The FIRE settings carry
 * resolutions and sizes, a value with quotes and one with HTML, so the output shows scaling,
 * escaping and line ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"
#include "core/settings/settings_store.h"
#include "support/command_runner.h"
#include "support/temp_dir.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

// The command line with its own settings folder; the settings file already
// exists there, so nothing of the installation is copied.
class MarkupCommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        install_ = (dir_ / "install").string();
        // The expected tag width=200 is XRes 2 times FireWidth 100, and height=50 is YRes 1 times
        // FireHeight 50; the quotes in StatusMsg come out as &quot;, while NoJavaMsg is copied as
        // it stands.
        WriteFile(dir_ / "config/appletw.ini",
                  "[Application]\nDir=" + install_ +
                      "\nRegLink=NO\n"
                      "[FIRE]\nXRes=2\nFireWidth=100\nYRes=1\nFireHeight=50\n"
                      "StatusMsg=Say \"hi\"\nNoJavaMsg=<i>no Java</i>\n");
        fs::create_directories(fs::path(install_) / "Applet/fire");
    }

    CommandResult Velkjava(const std::vector<std::string>& args) {
        return RunProgram(VELKJAVA_EXE, args, dir_ / "config");
    }

    std::string Expected(std::string_view key) {
        // Reads the fixture's settings file afresh, so the expected text reflects what the program
        // saw.
        SettingsStore store(dir_ / "config/appletw.ini");
        return BuildAppletMarkup(store, key);
    }

    TempDir dir_;
    std::string install_;
};

TEST_F(MarkupCommandLine, MarkupPrintsTheBytesAsBuilt) {
    const CommandResult run = Velkjava({"markup", "FIRE"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Expected("FIRE"));
    // Lines end in CR LF.
    EXPECT_TRUE(run.out.starts_with("<applet code=\"fxfire.class\" width=200 height=50>\r\n"));
    EXPECT_NE(run.out.find("<param name=statusmsg value=\"Say &quot;hi&quot;\">\r\n"),
              std::string::npos);
    EXPECT_TRUE(run.out.ends_with("<i>no Java</i>\r\n</applet>\r\n"));
}

TEST_F(MarkupCommandLine, PreviewWritesThePageAndPrintsItsPath) {
    const CommandResult run = Velkjava({"preview", "FIRE"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The page goes into the install's fire folder, and its path is the only output.
    const std::string path = install_ + "/Applet/fire/preview.html";
    EXPECT_EQ(run.out, path + "\n");
    EXPECT_EQ(ReadFile(path), ComposePreviewPage(Expected("FIRE")));
}

TEST_F(MarkupCommandLine, FailuresExitWithOne) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // With the fire folder removed, preview has nowhere to write its page.
    fs::remove_all(fs::path(install_) / "Applet/fire");
    // Keys are matched with case, so fire is unknown even though FIRE exists.
    const Case cases[] = {
        {{"markup", "NOSUCH"}, "Unknown applet: NOSUCH"},
        {{"markup", "fire"}, "Unknown applet: fire"},
        {{"preview", "NOSUCH"}, "Unknown applet: NOSUCH"},
        {{"preview", "FIRE"}, "Error writing preview html file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CommandResult run = Velkjava(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // A missing applet key is a usage error, 2.
    EXPECT_EQ(Velkjava({"markup"}).status, 2);
}

}  // namespace
}  // namespace velk::test
