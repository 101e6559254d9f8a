/*
 * Tests FolderRememberingDesktop, which wraps a scripted desktop and keeps the folder of the last
 * chosen file under kLastFolderKey in a SettingsStore. A dialog starts at the caller's
 * initialDirectory when one is given, else at the remembered folder while it still exists, else at
 * HOME. A chosen file replaces the remembered folder, and a cancel leaves it as it was. The
 * fixture points HOME at a temporary folder and puts the old value back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/desktop/remembered_folder.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

class RememberedFolderTest : public ::testing::Test {
  protected:
    // HOME is saved and then pointed at dir/home, so the fallback folder is known to the tests.
    RememberedFolderTest() {
        if (const char* home = std::getenv("HOME"))
            oldHome_ = home;
        fs::create_directories(dir / "home");
        fs::create_directories(dir / "pictures");
        fs::create_directories(dir / "site");
        ::setenv("HOME", (dir / "home").c_str(), 1);
    }
    ~RememberedFolderTest() override { ::setenv("HOME", oldHome_.c_str(), 1); }

    std::string LastFolder() { return settings.ReadSetting("", kLastFolderKey); }
    // The start folder of the most recent dialog the scripted desktop received.
    std::string StartedIn() { return scripted.fileDialogs.back().initialDirectory; }

    TempDir dir;
    // Declared before desktop, so settings and scripted are built before the desktop that is
    // constructed from them.
    SettingsStore settings{dir / "appletw.ini"};
    test::ScriptedDesktop scripted;
    FolderRememberingDesktop desktop{scripted, settings};
    std::string oldHome_;
};

TEST_F(RememberedFolderTest, DialogsStartAtHomeThenWhereTheLastFileWasChosen) {
    // No scripted answer is queued, so this dialog counts as cancelled.
    desktop.ChooseOpenFile({});
    EXPECT_EQ(StartedIn(), (dir / "home").string());
    EXPECT_EQ(LastFolder(), "") << "a cancel remembers nothing";

    scripted.openFiles.push_back((dir / "pictures/sky.gif").string());
    desktop.ChooseOpenFile({});
    EXPECT_EQ(LastFolder(), (dir / "pictures").string());

    // Every kind of dialog shares the one folder.
    scripted.saveFiles.push_back((dir / "site/fire.html").string());
    desktop.ChooseSaveFile({});
    EXPECT_EQ(StartedIn(), (dir / "pictures").string());
    EXPECT_EQ(LastFolder(), (dir / "site").string());

    scripted.openFileLists.push_back(
        {(dir / "pictures/a.gif").string(), (dir / "pictures/b.gif").string()});
    // For a list of files, the remembered folder becomes that of the chosen files, here pictures.
    desktop.ChooseOpenFiles({});
    EXPECT_EQ(StartedIn(), (dir / "site").string());
    EXPECT_EQ(LastFolder(), (dir / "pictures").string());
}

TEST_F(RememberedFolderTest, AFolderThatIsGoneOrTooLongFallsBackToHome) {
    settings.WriteSetting("", kLastFolderKey, (dir / "removed").string());
    desktop.ChooseOpenFile({});
    EXPECT_EQ(StartedIn(), (dir / "home").string());

    // A folder longer than a setting holds is not kept cut.
    const fs::path deep = dir / std::string(120, 'd');
    scripted.openFiles.push_back((deep / "x.gif").string());
    settings.WriteSetting("", kLastFolderKey, (dir / "pictures").string());
    desktop.ChooseOpenFile({});
    EXPECT_EQ(LastFolder(), (dir / "pictures").string());
}

TEST_F(RememberedFolderTest, AFolderTheCallerNamesWins) {
    settings.WriteSetting("", kLastFolderKey, (dir / "pictures").string());
    FileDialogRequest request;
    request.initialDirectory = (dir / "site").string();
    desktop.ChooseSaveFile(request);
    EXPECT_EQ(StartedIn(), (dir / "site").string());
}

}  // namespace
}  // namespace velk
