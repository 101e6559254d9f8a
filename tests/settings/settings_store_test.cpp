#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/settings/settings_store.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A file with every shape the profile rules have to cope with.
constexpr std::string_view kFixture =
    "; installed settings\r\n"
    "[Application]\r\n"
    "Dir = /opt/velk \r\n"
    "LastApplet=FIRE\r\n"
    "\r\n"
    "[FIRE]\r\n"
    "Width=160\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Eq=a=b\r\n"
    "no equals sign here\r\n"
    ";Width=999\r\n"
    "width=second\r\n"
    "  Indented  =  yes  \r\n"
    "\r\n"
    "[fire]\r\n"
    "Height=77\r\n"
    "[FIRE_DEF]\r\n"
    "Width=320";  // no final line break

class SettingsStoreTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::filesystem::path file = dir / "appletw.ini";
};

TEST_F(SettingsStoreTest, ReadsByTheProfileRules) {
    WriteFile(file, kFixture);
    SettingsStore store(file);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"", "Dir", "/opt/velk"},               // empty section means Application, blanks trimmed
        {"application", "LASTAPPLET", "FIRE"},  // names match without regard to case
        {"FIRE", "Width", "160"},               // first key wins over the later "width"
        {"FIRE", "Quoted", "  spaced  "},       // one pair of quotes removed, inside kept
        {"FIRE", "Single", "x"},
        {"FIRE", "Half", "\"open"},           // unmatched quote stays
        {"FIRE", "Eq", "a=b"},                // value starts after the first '='
        {"FIRE", "no equals sign here", ""},  // a line without '=' is no key
        {"FIRE", ";Width", ""},               // comments are no keys
        {"FIRE", "Indented", "yes"},
        {"FIRE", "Height", ""},        // a repeated section adds nothing
        {"FIRE_DEF", "Width", "320"},  // last line without a line break
        {"FIRE", "Missing", ""},
        {"NOSECTION", "Width", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(store.ReadSetting(c.section, c.key), c.expected);
    }
}

TEST_F(SettingsStoreTest, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    SettingsStore store(file);
    EXPECT_EQ(store.ReadSetting("FIRE", "Width"), "");
    EXPECT_TRUE(store.WriteSetting("FIRE", "Width", "160"));
    EXPECT_EQ(ReadFile(file), "[FIRE]\nWidth=160\n");
    EXPECT_TRUE(store.WriteSetting("", "LastApplet", "FIRE"));
    EXPECT_EQ(ReadFile(file), "[FIRE]\nWidth=160\n\n[Application]\nLastApplet=FIRE\n");
}

TEST_F(SettingsStoreTest, WriteKeepsEveryOtherLineByteForByte) {
    WriteFile(file, kFixture);
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteSetting("fire", "WIDTH", "200"));     // replaced in place
    ASSERT_TRUE(store.WriteSetting("FIRE", "XRes", "2"));        // added after the last key
    ASSERT_TRUE(store.WriteSetting("FIRE_DEF", "Height", "9"));  // after a line without break
    std::string expected(kFixture);
    expected.replace(expected.find("Width=160"), 9, "WIDTH=200");
    expected.replace(expected.find("  Indented  =  yes  \r\n") + 22, 0, "XRes=2\r\n");
    expected += "\r\nHeight=9\r\n";
    EXPECT_EQ(ReadFile(file), expected);
    EXPECT_EQ(store.ReadSetting("FIRE", "width"), "200");
}

TEST_F(SettingsStoreTest, LongValuesAreCutTo99Characters) {
    WriteFile(file, "[A]\nLong=" + std::string(150, 'x') + "\n");
    SettingsStore store(file);
    EXPECT_EQ(store.ReadSetting("A", "Long"), std::string(99, 'x'));
    ASSERT_TRUE(store.WriteSetting("A", "Written", std::string(120, 'y')));
    EXPECT_NE(ReadFile(file).find("Written=" + std::string(99, 'y') + "\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, ValueCannotAddLines) {
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteSetting("A", "Key", "one\r\n[Application]\nDir=/evil"));
    EXPECT_EQ(ReadFile(file), "[A]\nKey=one  [Application] Dir=/evil\n");
    EXPECT_EQ(store.ReadSetting("Application", "Dir"), "");
}

TEST_F(SettingsStoreTest, EveryReadSeesTheFileAsItIsNow) {
    WriteFile(file, "[A]\nK=1\n");
    SettingsStore store(file);
    EXPECT_EQ(store.ReadSetting("A", "K"), "1");
    WriteFile(file, "[A]\nK=22\n");  // another program changes it
    EXPECT_EQ(store.ReadSetting("A", "K"), "22");
    std::filesystem::remove(file);
    EXPECT_EQ(store.ReadSetting("A", "K"), "");
}

TEST_F(SettingsStoreTest, BatchWritesOnceAndReadsItsOwnWrites) {
    WriteFile(file, "[A]\nK=1\n");
    SettingsStore store(file);
    {
        SettingsStore::Batch batch(store);
        store.WriteSetting("A", "K", "2");
        store.WriteSetting("A", "L", "3");
        EXPECT_EQ(store.ReadSetting("A", "K"), "2");
        EXPECT_EQ(ReadFile(file), "[A]\nK=1\n");  // nothing written yet
    }
    EXPECT_EQ(ReadFile(file), "[A]\nK=2\nL=3\n");
}

TEST_F(SettingsStoreTest, FailedWriteLeavesTheFileAndReportsIt) {
    WriteFile(file, "[A]\nK=1\n");
    SettingsStore store(file);
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool writable = ::access(dir.path().c_str(), W_OK) == 0;  // root ignores modes
    const bool ok = store.WriteSetting("A", "K", "2");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (writable)
        GTEST_SKIP() << "running as root: the folder stays writable";
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFile(file), "[A]\nK=1\n");
    EXPECT_EQ(store.ReadSetting("A", "K"), "1");
}

// A write killed at any moment leaves either the old or the new file, never
// a mix: children write and are killed at random moments.
TEST_F(SettingsStoreTest, KilledWriterNeverLeavesAHalfWrittenFile) {
    std::string big = "[A]\n";
    for (int i = 0; i < 3000; ++i)
        big += "Key" + std::to_string(i) + "=" + std::string(60, 'v') + "\n";
    WriteFile(file, big);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(file);
            for (int i = 0;; ++i)
                store.WriteSetting("A", "Key0", std::to_string(i));
        }
        ::usleep(2000 + 1500 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        SettingsStore reader(file);
        const std::string contents = ReadFile(file);
        ASSERT_GE(contents.size(), big.size() - 64) << "round " << round;
        EXPECT_EQ(reader.ReadSetting("A", "Key2999"), std::string(60, 'v'));
    }
}

}  // namespace
}  // namespace velk
