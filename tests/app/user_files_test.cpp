/*
 * Tests PrepareUserFiles, which at start-up makes or updates a writable working copy of the
 * installed applets folder and points the Dir setting at it. Each test starts with a fresh
 * temporary folder holding all three paths, plus an installation of version 1.2 marked "a".
 * Install can be called again to lay a newer or older installation over it, with new marks that
 * show which files came from where. Start builds a new SettingsStore on every call, so each start
 * reads the settings file from disk as a real start would. Trees are compared whole, so any extra,
 * missing or changed file fails a test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "core/app/user_files.h"
#include "core/app/working_copy.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using Tree = std::map<std::string, std::string>;  // relative path -> bytes

// Every file below root with its bytes, and every folder as "DIR".
Tree ReadTree(const fs::path& root) {
    // Keys are paths relative to root, such as "fire/fxfire.class". A folder is marked "DIR", so a
    // leftover empty folder still shows up in a comparison.
    Tree tree;
    std::error_code ec;
    // The error_code form turns a missing root into an empty tree instead of throwing, and the
    // loop stops at the first error.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(root).string();
        tree[relative] = it->is_directory() ? "DIR" : ReadFile(it->path());
    }
    return tree;
}

class UserFilesTest : public ::testing::Test {
  protected:
    UserFilesTest() {
        // All three paths lie inside the test's own temporary folder, so no test touches real
        // settings or data.
        paths = {dir / "config/appletw.ini", dir / "installed", dir / "home/velkjava"};
        Install("1.2", "a");
    }

    // A small installation: the defaults file, two applet folders and the
    // gallery, marked so that a newer one can be told apart.
    void Install(const std::string& version, const std::string& mark) {
        // The mark is put into file contents and into the stamp digest, so two installations with
        // the same version number still differ.
        const fs::path data = paths.installedData, applets = data / "Applet";
        WriteFile(data / "appletw.ini",
                  "[Application]\nDir=\nLastApplet=FIRE\n[FIRE_DEF]\nWidth=160\n");
        WriteFile(applets / "index.html", "gallery " + mark);
        WriteFile(applets / "fire/fxfire.class", "fire applet " + mark);
        WriteFile(applets / "fire/fxfire.html", "demonstration " + mark);
        WriteFile(applets / "fire/firescr.txt", "shipped scroll text " + mark);
        WriteFile(applets / "water/sample.jpg", "shipped picture " + mark);
        WriteFile(applets / "water/sample.jpg.js", "data script " + mark);
        WriteFile(applets / "water/velkfx.js", "runtime " + mark);
        // An ASSERT in a helper returns only from Install; the calling test carries on.
        ASSERT_TRUE(WriteDataStamp(data / kDataStampFileName, {version, "digest-" + mark}));
    }

    StartUpReport Start() {
        SettingsStore store(paths.settingsFile);
        return PrepareUserFiles(paths, store);
    }

    // Reads the key with an empty section name, which is how Dir and LastApplet are looked up.
    std::string Setting(std::string_view key) {
        return SettingsStore(paths.settingsFile).ReadSetting("", key);
    }

    // Maps a path relative to the applets folder into the working copy.
    fs::path Copy(std::string_view relative) const {
        return paths.workingFolder / "Applet" / relative;
    }

    // dir is declared first, so it is built before the constructor body uses it and is destroyed
    // after paths.
    TempDir dir;
    UserFilesPaths paths;
};

// A first start copies the installed applets folder exactly, copies the installation's stamp and
// points Dir at the working folder. It keeps LastApplet and leaves every installed file as it was.
TEST_F(UserFilesTest, FirstStartCopiesTheAppletsAndPointsDirAtTheCopy) {
    const Tree installed = ReadTree(paths.installedData);
    const StartUpReport report = Start();
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_EQ(report.message, "");
    EXPECT_EQ(ReadTree(paths.workingFolder / "Applet"), ReadTree(paths.installedData / "Applet"));
    EXPECT_EQ(Setting("Dir"), paths.workingFolder.string());
    EXPECT_EQ(Setting("LastApplet"), "FIRE");
    EXPECT_EQ(ReadDataStamp(paths.workingFolder / kDataStampFileName),
              ReadDataStamp(paths.installedData / kDataStampFileName));
    EXPECT_EQ(ReadTree(paths.installedData), installed);
}

// With matching stamps the copy is not compared at all, so even a hand-patched program file
// survives the second start.
TEST_F(UserFilesTest, ALaterStartOfTheSameInstallationTouchesNothing) {
    ASSERT_TRUE(Start().ok);
    WriteFile(Copy("fire/firescr.txt"), "my scroll text");
    WriteFile(Copy("fire/preview.html"), "my preview");
    WriteFile(Copy("fire/fxfire.class"), "patched by hand");
    const Tree before = ReadTree(paths.workingFolder);
    const StartUpReport report = Start();
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.message, "");
    EXPECT_EQ(ReadTree(paths.workingFolder), before);
}

// Sets up user edits, a user-added file and a deleted runtime before installing 1.3. The update
// must replace only program files, add new ones and bring back the missing velkfx.js.
TEST_F(UserFilesTest, ANewerInstallationReplacesProgramFilesAndKeepsTheUsers) {
    ASSERT_TRUE(Start().ok);
    WriteFile(Copy("fire/firescr.txt"), "my scroll text");
    WriteFile(Copy("fire/preview.html"), "my preview");
    WriteFile(Copy("water/sample.jpg"), "my picture");
    WriteFile(Copy("water/sample.jpg.js"), "script of my picture");
    WriteFile(Copy("fire/mine.gif"), "a picture I picked");
    fs::remove(Copy("water/velkfx.js"));

    // FIRE.TXT and FIRE.TXT.js are new in this installation and the copy lacks them, so they are
    // copied even though they are not program files.
    Install("1.3", "b");
    WriteFile(paths.installedData / "Applet/fire/fxshared.class", "new companion");
    WriteFile(paths.installedData / "Applet/lake/fxlake.class", "new applet");
    WriteFile(paths.installedData / "Applet/fire/FIRE.TXT.js", "script of a new text");
    WriteFile(paths.installedData / "Applet/fire/FIRE.TXT", "new text");
    const StartUpReport report = Start();
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_EQ(report.message, "");

    // The user's firescr.txt, preview.html, sample.jpg, its data script and mine.gif keep their
    // own contents. Every file from the installation carries mark "b".
    const Tree expected = {
        {"index.html", "gallery b"},
        {"fire", "DIR"},
        {"fire/fxfire.class", "fire applet b"},
        {"fire/fxfire.html", "demonstration b"},
        {"fire/fxshared.class", "new companion"},
        {"fire/firescr.txt", "my scroll text"},
        {"fire/preview.html", "my preview"},
        {"fire/mine.gif", "a picture I picked"},
        {"fire/FIRE.TXT", "new text"},
        {"fire/FIRE.TXT.js", "script of a new text"},
        {"water", "DIR"},
        {"water/sample.jpg", "my picture"},
        {"water/sample.jpg.js", "script of my picture"},
        {"water/velkfx.js", "runtime b"},
        {"lake", "DIR"},
        {"lake/fxlake.class", "new applet"},
    };
    EXPECT_EQ(ReadTree(paths.workingFolder / "Applet"), expected);
    EXPECT_EQ(ReadDataStamp(paths.workingFolder / kDataStampFileName),
              (DataStamp{"1.3", "digest-b"}));

    // A data script the copy lacks comes from the installation.
    fs::remove(Copy("water/sample.jpg.js"));
    // Version 1.4 restores the removed data script with contents "data script c", while the user's
    // sample.jpg beside it stays.
    Install("1.4", "c");
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(ReadFile(Copy("water/sample.jpg.js")), "data script c");
    EXPECT_EQ(ReadFile(Copy("water/sample.jpg")), "my picture");
}

// The copy's stamp says 1.3 and the installation says 1.2, so the second start changes nothing and
// the stamp stays at 1.3.
TEST_F(UserFilesTest, AnOlderInstallationLeavesANewerCopyAlone) {
    Install("1.3", "b");
    ASSERT_TRUE(Start().ok);
    Install("1.2", "a");
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(ReadFile(Copy("fire/fxfire.class")), "fire applet b");
    EXPECT_EQ(ReadDataStamp(paths.workingFolder / kDataStampFileName)->version, "1.3");
}

// Without a stamp the version cannot tell the two apart. Changed contents in the installation must
// still reach the copy on the next start.
TEST_F(UserFilesTest, AnInstallationWithoutItsStampIsComparedByItsFiles) {
    fs::remove(paths.installedData / kDataStampFileName);
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(ReadFile(Copy("fire/fxfire.class")), "fire applet a");
    WriteFile(paths.installedData / "Applet/fire/fxfire.class", "rebuilt fire applet");
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(ReadFile(Copy("fire/fxfire.class")), "rebuilt fire applet");
}

// Removing the whole applets folder of the copy makes the next start copy it again in full.
TEST_F(UserFilesTest, ACopyThatWentMissingIsMadeAgain) {
    ASSERT_TRUE(Start().ok);
    fs::remove_all(paths.workingFolder / "Applet");
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(ReadTree(paths.workingFolder / "Applet"), ReadTree(paths.installedData / "Applet"));
}

// Each case reinstalls first, because the previous case spoiled the installation. Start must then
// fail, name the installed data folder in its message, and create neither the settings file nor
// the working folder.
TEST_F(UserFilesTest, MissingOrEmptyInstalledDataIsReportedWithTheFolder) {
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& data);
    };
    const Case cases[] = {
        {"no folder", [](const fs::path& data) { fs::remove_all(data); }},
        {"no settings file", [](const fs::path& data) { fs::remove(data / "appletw.ini"); }},
        {"no applets folder", [](const fs::path& data) { fs::remove_all(data / "Applet"); }},
        {"empty applets folder",
         [](const fs::path& data) {
             fs::remove_all(data / "Applet");
             fs::create_directories(data / "Applet");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install("1.2", "a");
        c.spoil(paths.installedData);
        const StartUpReport report = Start();
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.message.find(paths.installedData.string()), std::string::npos)
            << report.message;
        EXPECT_FALSE(fs::exists(paths.settingsFile));
        EXPECT_FALSE(fs::exists(paths.workingFolder));
    }
}

// A plain file at the working folder path makes the copy fail. The message holds the path and the
// system's "Not a directory" text, and no settings file is written.
TEST_F(UserFilesTest, AFirstCopyThatCannotBeMadeSaysWhereAndWritesNoSettings) {
    WriteFile(paths.workingFolder, "a file where the folder should be");
    const StartUpReport report = Start();
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.message.find(paths.workingFolder.string()), std::string::npos)
        << report.message;
    EXPECT_NE(report.message.find(": Not a directory"), std::string::npos) << report.message;
    EXPECT_FALSE(fs::exists(paths.settingsFile));
}

// The folder standing where the new file would go makes the update fail. The start still succeeds
// with the old copy, the message names the folder and the file, and the working folder, stamp
// included, is unchanged.
TEST_F(UserFilesTest, AFailedUpdateKeepsTheCopyAsItWas) {
    ASSERT_TRUE(Start().ok);
    Install("1.3", "b");
    WriteFile(paths.installedData / "Applet/fire/fxshared.class", "new companion");
    // A folder of the user's stands where the new file would go.
    fs::create_directories(Copy("fire/fxshared.class"));
    const Tree before = ReadTree(paths.workingFolder);

    const StartUpReport report = Start();
    EXPECT_TRUE(report.ok) << "the old copy still works";
    EXPECT_NE(report.message.find(Copy("fire").string()), std::string::npos) << report.message;
    EXPECT_NE(report.message.find("fxshared.class"), std::string::npos) << report.message;
    EXPECT_EQ(ReadTree(paths.workingFolder), before);
}

// A write that fails halfway, as on a full disk: the file size limit stops
// the copy of the first file longer than it, whoever runs the test.
TEST_F(UserFilesTest, AWriteFailureLeavesNoFileHalfCopied) {
    // The 64 KiB file is larger than the 4096-byte limit set in the child, so copying it fails
    // partway through the write.
    WriteFile(paths.installedData / "Applet/fire/big.gif", std::string(64 * 1024, 'x'));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The test forks so that the file size limit and ignored signal apply only to the child. The
    // child sends its report back through the pipe.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const StartUpReport report = Start();
        const std::string answer = (report.ok ? "ok:" : "failed:") + report.message;
        // _exit ends the child at once, without running its destructors or exit handlers. So the
        // child never removes the temporary folder that the parent still checks.
        [[maybe_unused]] auto written = ::write(pipeFds[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    // Reading stops at end of file. That comes only once every write end is closed, which is why
    // the parent closes its own write end before reading.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);

    // The message must give the fire folder of the copy with the system's "File too large" text.
    // Only folders may remain in the working folder, so no half-written file is left behind.
    EXPECT_TRUE(answer.starts_with("failed:")) << answer;
    EXPECT_NE(answer.find(Copy("fire").string() + ": File too large"), std::string::npos) << answer;
    EXPECT_FALSE(fs::exists(paths.settingsFile));
    for (const auto& [path, bytes] : ReadTree(paths.workingFolder))
        EXPECT_EQ(bytes, "DIR") << path << " was left behind";
}

// When Dir names the installed data folder, it is moved to the working copy, other settings such
// as LastApplet and FIRE Width stay, and the copy is made.
TEST_F(UserFilesTest, SettingsThatNameTheInstalledFolderMoveToTheCopy) {
    WriteFile(paths.settingsFile, "[Application]\nDir=" + paths.installedData.string() +
                                      "\nLastApplet=WATER\n[FIRE]\nWidth=99\n");
    ASSERT_TRUE(Start().ok);
    EXPECT_EQ(Setting("Dir"), paths.workingFolder.string());
    EXPECT_EQ(Setting("LastApplet"), "WATER");
    EXPECT_EQ(SettingsStore(paths.settingsFile).ReadSetting("FIRE", "Width"), "99");
    EXPECT_EQ(ReadTree(paths.workingFolder / "Applet"), ReadTree(paths.installedData / "Applet"));
}

// When Dir names some other folder, the settings file is not rewritten and no working folder is
// created.
TEST_F(UserFilesTest, AFolderTheUserChoseIsLeftAlone) {
    const std::string settings = "[Application]\nDir=" + (dir / "mine").string() + "\n";
    WriteFile(paths.settingsFile, settings);
    const StartUpReport report = Start();
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.message, "");
    EXPECT_EQ(ReadFile(paths.settingsFile), settings);
    EXPECT_FALSE(fs::exists(paths.workingFolder));
}

// The installed file and folder are made read-only, but the copy must get a 0644 file and an
// owner-writable folder.
TEST_F(UserFilesTest, TheCopyIsTheUsersToChangeWhateverTheInstalledModes) {
    ASSERT_EQ(::chmod((paths.installedData / "Applet/fire/fxfire.class").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((paths.installedData / "Applet/fire").c_str(), 0555), 0);
    const StartUpReport report = Start();
    ::chmod((paths.installedData / "Applet/fire").c_str(), 0755);
    ASSERT_TRUE(report.ok) << report.message;
    struct stat file {
    }, folder{};
    ASSERT_EQ(::stat(Copy("fire/fxfire.class").c_str(), &file), 0);
    ASSERT_EQ(::stat(Copy("fire").c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, 0644u);
    EXPECT_TRUE(folder.st_mode & S_IWUSR);
}

// With the working folder set to the installed data, two starts in a row must succeed silently,
// set Dir to that folder and change no installed file.
TEST_F(UserFilesTest, AnInstallationThatIsItsOwnWorkingFolderIsUsedInPlace) {
    paths.workingFolder = paths.installedData;
    const Tree installed = ReadTree(paths.installedData);
    for (int start = 0; start < 2; ++start) {
        const StartUpReport report = Start();
        ASSERT_TRUE(report.ok) << report.message;
        EXPECT_EQ(report.message, "");
    }
    EXPECT_EQ(Setting("Dir"), paths.installedData.string());
    EXPECT_EQ(ReadTree(paths.installedData), installed);
}

// A ".velksync-" file left in the copy is removed by the next update.
TEST_F(UserFilesTest, AnUpdateRemovesTheTemporariesOfAKilledOne) {
    ASSERT_TRUE(Start().ok);
    WriteFile(Copy("fire/.velksync-Ab12Cd"), "half a class file");
    Install("1.3", "b");
    ASSERT_TRUE(Start().ok);
    EXPECT_FALSE(fs::exists(Copy("fire/.velksync-Ab12Cd")));
}

}  // namespace
}  // namespace velk
