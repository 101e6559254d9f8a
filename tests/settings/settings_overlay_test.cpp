// The overlay of unsaved values on the stored settings: what reads see,
// and that nothing ever reaches the file.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/settings_overlay.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

class SettingsOverlayTest : public ::testing::Test {
  protected:
    SettingsOverlayTest() {
        WriteFile(file, "; the user's notes\r\n[Application]\r\nDir=/inst\r\n[FIRE]\r\nPalR=5\r\n");
    }
    TempDir dir;
    std::filesystem::path file = dir / "appletw.ini";
    SettingsStore store{file};
};

TEST_F(SettingsOverlayTest, ReadsSeeItsWritesOverTheFileAndTheFileStaysAsItWas) {
    const std::string before = ReadFile(file);
    const auto mtime = std::filesystem::last_write_time(file);
    {
        SettingsOverlay overlay(store);
        EXPECT_EQ(overlay.ReadSetting("FIRE", "PalR"), "5");
        EXPECT_TRUE(overlay.WriteSetting("FIRE", "PalR", "9"));
        EXPECT_TRUE(overlay.WriteSetting("", "RegLink", "http://x/"));
        EXPECT_TRUE(overlay.WriteSetting("NEW", "Key", "v"));
        // Names match without regard to case, as in the file.
        EXPECT_EQ(overlay.ReadSetting("fire", "palr"), "9");
        EXPECT_EQ(overlay.ReadSetting("Application", "RegLink"), "http://x/");
        EXPECT_EQ(overlay.ReadSetting("Application", "Dir"), "/inst");
        EXPECT_TRUE(overlay.SectionExists("NEW"));
        EXPECT_TRUE(overlay.SectionExists("FIRE"));
        EXPECT_FALSE(overlay.SectionExists("LENS"));
        // Batches and snapshots on the overlay write nothing either.
        SettingsStore::Batch batch(overlay);
        overlay.WriteSetting("FIRE", "PalG", "1");
        EXPECT_TRUE(batch.Commit());
        EXPECT_EQ(store.ReadSetting("FIRE", "PalR"), "5");
        EXPECT_EQ(store.ReadSetting("FIRE", "PalG"), "");
    }
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), mtime);
    // Not even a temporary file was made beside it.
    const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsOverlayTest, KeepsValuesAsTheFileWouldHoldThem) {
    SettingsOverlay overlay(store);
    const std::string longText(120, 'x');
    overlay.WriteSetting("FIRE", "StatusMsg", longText);
    overlay.WriteSetting("FIRE", "Two", "line\r\nbreak");
    overlay.WriteSetting("FIRE", "Blanks", "  padded  ");
    // What a save and a read of the file would give.
    SettingsStore saved(dir / "saved.ini");
    saved.WriteSetting("FIRE", "StatusMsg", longText);
    saved.WriteSetting("FIRE", "Two", "line\r\nbreak");
    saved.WriteSetting("FIRE", "Blanks", "  padded  ");
    for (const char* key : {"StatusMsg", "Two", "Blanks"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(overlay.ReadSetting("FIRE", key), saved.ReadSetting("FIRE", key));
    }
    EXPECT_EQ(overlay.ReadSetting("FIRE", "StatusMsg").size(), 99u);
}

TEST_F(SettingsOverlayTest, FollowsTheFileOnlyWhereItHoldsNothing) {
    {
        SettingsOverlay overlay(store);
        overlay.WriteSetting("FIRE", "PalR", "7");
        // Another program changes the file meanwhile; the overlay keeps one
        // view of it for its life, its own values on top.
        SettingsStore other(file);
        other.WriteSetting("FIRE", "PalG", "3");
        other.WriteSetting("FIRE", "PalR", "1");
        EXPECT_EQ(overlay.ReadSetting("FIRE", "PalR"), "7");
    }
    SettingsOverlay later(store);
    EXPECT_EQ(later.ReadSetting("FIRE", "PalG"), "3");
    EXPECT_EQ(later.ReadSetting("FIRE", "PalR"), "1");
}

}  // namespace
}  // namespace velk
