/*
 * Runs the built velkjava program as a child process against a temporary settings folder and
 * install tree, and checks the image-size and publish commands by exit status, standard output,
 * standard error and the files they leave behind. SetUp writes appletw.ini with an Application Dir
 * pointing at the temporary install, then places the FIRE class and text files under Applet/fire
 * and the LAKE class under Applet/lake. Every test calls Velkjava, which hands the config folder
 * to RunProgram. A last test reads the executable's dynamic symbol table.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_runner.h"
#include "support/temp_dir.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

// image-size and publish, run as the user runs them, with a settings file
// and an installation of their own.
class ImagePublishCommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        install_ = dir_ / "install";
        // The LAKE ImageFile is a path built from ../ parts leading out of the install, toward the
        // secret.txt written beside it; the failure test expects publish to stop with a copy error
        // and leave no secret.txt in the site.
        WriteFile(dir_ / "config/appletw.ini", "[Application]\nDir=" + install_.string() +
                                                   "\n[FIRE]\nOverImage=NO\n"
                                                   "[LAKE]\nImageFile=../../../secret.txt\n");
        for (const char* name :
             {"fxfire.class", "fxvelk.class", "fxshared.class", "firescr.txt", "fxlake.class"}) {
            // Only fxlake.class goes to the lake folder, and every other name to fire; each file's
            // content is its own name.
            const char* folder = std::string_view(name) == "fxlake.class" ? "lake" : "fire";
            WriteFile(install_ / "Applet" / folder / name, name);
        }
        fs::create_directories(install_ / "Applet/lake");
        WriteFile(dir_ / "secret.txt", "secret");
    }

    CommandResult Velkjava(const std::vector<std::string>& args, const fs::path& cwd = {}) {
        // Every run gets the fixture's config folder; an empty cwd leaves the working folder to
        // RunProgram, while the publish test passes the site folder so that a bare file name lands
        // there.
        return RunProgram(VELKJAVA_EXE, args, dir_ / "config", cwd);
    }

    TempDir dir_;
    fs::path install_;
};

TEST_F(ImagePublishCommandLine, ImageSizePrintsKindAndSizeOrTheMessage) {
    // A 13-byte GIF header from which the command must report 320 by 200; it succeeds with no
    // image data after the header.
    WriteFile(dir_ / "a.gif", std::string("GIF89a\x40\x01\xC8\x00\x00\x00\x00", 13));
    // A 15-byte JPEG start from which 640 by 480 is expected.
    WriteFile(dir_ / "a.jpg", std::string("\xFF\xD8\xFF\xC0\x00\x0B\x08\x01\xE0\x02\x80\x01\x01"
                                          "\x11\x00",
                                          15));
    WriteFile(dir_ / "a.txt", "plain text");

    CommandResult run = Velkjava({"image-size", (dir_ / "a.gif").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ".gif 320 200\n");
    run = Velkjava({"image-size", (dir_ / "a.jpg").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ".jpg 640 480\n");

    // Text is read as a JPEG and fails: standard error holds two lines from the JPEG reader, then
    // the program's own line, with exit 1 and nothing on standard output.
    run = Velkjava({"image-size", (dir_ / "a.txt").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Not a JPEG file\nExpected SOI marker first\nError ! Wrong image file format\n");
    // A missing file gets a different message from a wrong format.
    run = Velkjava({"image-size", (dir_ / "none.gif").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error reading image file size\n");
}

TEST_F(ImagePublishCommandLine, PublishWritesTheCurrentPageAndTheFiles) {
    const fs::path site = dir_ / "site";
    fs::create_directories(site);
    // A bare file name publishes into the current folder.
    const CommandResult run = Velkjava({"publish", "FIRE", "index.html"}, site);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* name :
         {"index.html", "fxfire.class", "fxvelk.class", "fxshared.class", "firescr.txt"}) {
        EXPECT_TRUE(fs::exists(site / name)) << name;
    }
    // The published page has the same bytes as the preview page the command wrote into the
    // install's fire folder, and it names the applet's class.
    EXPECT_EQ(ReadFile(site / "index.html"), ReadFile(install_ / "Applet/fire/preview.html"));
    EXPECT_NE(ReadFile(site / "index.html").find("fxfire.class"), std::string::npos);
}

TEST_F(ImagePublishCommandLine, PublishFailuresExitWithTheMessage) {
    const fs::path site = dir_ / "site";
    fs::create_directories(site);
    CommandResult run = Velkjava({"publish", "LAKE", (site / "lake.html").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error copying file\n");
    EXPECT_FALSE(fs::exists(site / "secret.txt"));

    // An unknown applet key fails and writes no page.
    run = Velkjava({"publish", "NOSUCH", (site / "x.html").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(site / "x.html"));
    // With no destination, the command exits with the usage status 2 rather than 1.
    run = Velkjava({"publish", "FIRE"});
    EXPECT_EQ(run.status, 2);

    // A folder that is not there, or a file where the folder should be, is
    // named before anything is written.
    run = Velkjava({"publish", "FIRE", (site / "no" / "x.html").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "No such folder: " + (site / "no").string() + "\n");
    WriteFile(site / "file", "");
    run = Velkjava({"publish", "FIRE", (site / "file" / "x.html").string()});
    EXPECT_EQ(run.err, "No such folder: " + (site / "file").string() + "\n");
    // None of the runs above got as far as writing the preview page into the install.
    EXPECT_FALSE(fs::exists(install_ / "Applet/fire/preview.html"));
}

// nm -D lists dynamic symbols, and grep -qw exits 0 only when GetJPEGSize appears there as a whole
// word, so the executable itself must export that name.
TEST(Executable, ExportsGetJpegSizeByName) {
    const std::string command =
        std::string("nm -D --defined-only '") + VELKJAVA_EXE + "' | grep -qw GetJPEGSize";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace velk::test
