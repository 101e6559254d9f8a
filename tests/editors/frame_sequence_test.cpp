/*
 * Tests the pickers used by the effect pages. PickFrames takes a list of files from a scripted
 * open dialog, copies them into the applet folder and returns the frames' prefix, count, type and
 * size; PickSound and PickTexture take a single file. The fixture uses a blur folder as the applet
 * folder and a pictures folder for the sources, into which it writes GIF or JPEG headers of the
 * requested size. Each refusal shows one message on the scripted desktop, and the tests check its
 * text and icon and which copies exist.
 */
#include "core/editors/frame_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/editors/texture_picker.h"
#include "core/imaging/image_size.h"
#include "pages/effect_page_support.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::GifBytes;
using test::JpegBytes;
using test::WriteFile;

class FrameSequenceTest : public ::testing::Test {
  protected:
    // folder is built from dir, which is declared before it and so already exists.
    FrameSequenceTest() : folder((dir / "blur").string()) {
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(dir / "pictures");
    }

    std::string File(const std::string& name, std::string_view bytes) {
        const auto path = dir / "pictures" / name;
        WriteFile(path, bytes);
        return path.string();
    }
    // Names run from prefix plus 1 to prefix plus count, then the type: Frames("frame", 5, ".jpg")
    // writes frame1.jpg to frame5.jpg, each a header of the given size.
    std::vector<std::string> Frames(const std::string& prefix, int count, const std::string& type,
                                    int width = 160, int height = 120) {
        std::vector<std::string> files;
        for (int n = 1; n <= count; ++n) {
            files.push_back(
                File(prefix + std::to_string(n) + type,
                     type == ".gif" ? GifBytes(width, height) : JpegBytes(width, height)));
        }
        return files;
    }
    // Queues the list as the next dialog answer and clears earlier messages, so Shown sees only
    // this pick's message.
    std::optional<FrameSequence> Pick(std::vector<std::string> files) {
        desktop.openFileLists.push_back(std::move(files));
        desktop.messages.clear();
        return PickFrames(desktop, folder);
    }
    bool Copied(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::path(folder) / name);
    }
    std::string Shown() const {
        // Returns empty when nothing was shown.
        return desktop.messages.empty() ? std::string() : desktop.messages.back().text;
    }

    test::TempDir dir;
    std::string folder;
    test::ScriptedDesktop desktop;
};

TEST_F(FrameSequenceTest, PrefixCountTypeAndSizeFromTheSelection) {
    // The size comes from the picked images: 100 by 70 here, not the default 160 by 120.
    const auto five = Pick(Frames("frame", 5, ".jpg", 100, 70));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->prefix, "frame");
    EXPECT_EQ(five->count, 5);
    EXPECT_EQ(five->type, ".jpg");
    EXPECT_EQ(five->width, 100);
    EXPECT_EQ(five->height, 70);
    EXPECT_TRUE(Copied("frame1.jpg"));
    EXPECT_TRUE(Copied("frame5.jpg"));
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].description, "Image file (*.jpg; *.gif)");

    const auto twelve = Pick(Frames("anim", 12, ".gif"));
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->prefix, "anim");
    EXPECT_EQ(twelve->count, 12);
    EXPECT_EQ(twelve->type, ".gif");
}

TEST_F(FrameSequenceTest, PrefixDropsTheExtensionAndTheNumber) {
    // Every case fits this rule: drop the last four characters, then as many characters as the
    // count has digits, stopping at the start. frame100.jpeg becomes frame100. and then frame1;
    // 1.jpg with a count of 12 becomes 1 and then empty.
    struct Case {
        const char* name;
        int count;
        const char* prefix;
    } cases[] = {
        {"frame9.jpg", 9, "frame"},
        {"frame10.jpg", 10, "frame"},
        {"shot120.gif", 120, "shot"},
        {"a1.jpg", 2, "a"},
        {"1.jpg", 12, ""},
        {".jpg", 3, ""},
        {"frame100.jpeg", 100, "frame1"},  // a longer extension is not special
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePrefix(c.name, c.count), c.prefix);
    }
}

TEST_F(FrameSequenceTest, RefusedSelections) {
    // One file: copied all the same, then the two-line request.
    const auto one = Frames("solo", 1, ".jpg");
    // A single file is refused with an Exclamation icon, after it has already been copied.
    EXPECT_EQ(Pick(one), std::nullopt);
    EXPECT_EQ(Shown(), kMoreThanOneFrameMessage);
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(Copied("solo1.jpg"));

    // A name without a number stops the run at that file.
    std::vector<std::string> files = Frames("walk", 2, ".jpg");
    // walkA.jpg is placed second, so walk1 is copied, the run stops at walkA, and walk2 is never
    // reached.
    files.insert(files.begin() + 1, File("walkA.jpg", JpegBytes(1, 1)));
    EXPECT_EQ(Pick(files), std::nullopt);
    EXPECT_EQ(Shown(), kSequentialNameMessage);
    EXPECT_TRUE(Copied("walk1.jpg"));
    EXPECT_FALSE(Copied("walkA.jpg"));
    EXPECT_FALSE(Copied("walk2.jpg"));
    EXPECT_EQ(Pick({File("x", "")}), std::nullopt);  // too short for any number
    EXPECT_EQ(Shown(), kSequentialNameMessage);

    // The last frame is no picture: the reader tells why.
    std::vector<std::string> broken = Frames("bad", 2, ".jpg");
    // The last frame's bytes are replaced with text, so the image reader's format message is the
    // one shown.
    WriteFile(broken.back(), "no picture");
    EXPECT_EQ(Pick(broken), std::nullopt);
    EXPECT_EQ(Shown(), kWrongImageFormatMessage);

    // Cancelled.
    EXPECT_EQ(Pick({}), std::nullopt);
    EXPECT_TRUE(desktop.messages.empty());

    // The folder cannot take the copies.
    std::filesystem::remove_all(folder);
    // A failed copy shows a Stop icon, unlike the Exclamation of the one-file request.
    EXPECT_EQ(Pick(Frames("frame", 3, ".jpg")), std::nullopt);
    EXPECT_EQ(Shown(), "Error ! Problem when copying file in applet directory");
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Stop);
}

TEST_F(FrameSequenceTest, SoundFiles) {
    desktop.openFiles.push_back(File("ping.au", "sound"));
    // PickSound returns the bare name of the copy, not its path.
    EXPECT_EQ(PickSound(desktop, folder), "ping.au");
    EXPECT_TRUE(Copied("ping.au"));
    ASSERT_EQ(desktop.fileDialogs.back().filters.size(), 1u);
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].description, "Sun audio file format (*.au)");
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].patterns, "*.au");

    // No answer is queued, so the dialog is cancelled and no message appears.
    EXPECT_EQ(PickSound(desktop, folder), std::nullopt);  // cancelled
    EXPECT_TRUE(desktop.messages.empty());

    std::filesystem::remove_all(folder);
    desktop.openFiles.push_back(File("pong.au", "sound"));
    EXPECT_EQ(PickSound(desktop, folder), std::nullopt);
    EXPECT_EQ(Shown(), "Error ! Problem when copying file in applet directory");
}

TEST_F(FrameSequenceTest, TexturesAreSquareGifs) {
    // Only square 64 or 128 GIFs are copied and returned by name; other sizes, and a JPEG, get one
    // Stop message and no copy.
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;  // "" accepted
    } cases[] = {
        {"t64.gif", GifBytes(64, 64), ""},
        {"t128.gif", GifBytes(128, 128), ""},
        {"t64x128.gif", GifBytes(64, 128), "Only 128x128 or 64x64 GIF images allowed!"},
        {"t256.gif", GifBytes(256, 256), "Only 128x128 or 64x64 GIF images allowed!"},
        {"t64.jpg", JpegBytes(64, 64), "Only GIF image supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are cleared for each case, so exactly one can be counted.
        desktop.messages.clear();
        desktop.openFiles.push_back(File(c.name, c.bytes));
        const auto picked = PickTexture(desktop, folder);
        // An empty message string marks a case that should be accepted.
        if (*c.message) {
            EXPECT_EQ(picked, std::nullopt);
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, c.message);
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
            EXPECT_FALSE(Copied(c.name));
        } else {
            EXPECT_EQ(picked, c.name);
            EXPECT_TRUE(Copied(c.name));
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].description, "GIF Image file (*.gif)");
}

}  // namespace
}  // namespace velk
