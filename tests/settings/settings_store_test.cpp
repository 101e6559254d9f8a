#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/settings/settings_store.h"
#include "support/limited_child.h"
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

// Names in folder that look like a writer's temporary file, sorted.
std::vector<std::string> TemporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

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

// Root ignores file modes, so the failure comes from a file size limit, which
// binds everyone: the new file cannot be written whole.
TEST_F(SettingsStoreTest, FailedWriteLeavesTheFileAndReportsIt) {
    const std::string original = "[A]\nK=1\n" + std::string(2000, ';') + "\n";
    WriteFile(file, original);
    const int status = test::RunWithFileSizeLimit(1000, [&] {
        SettingsStore store(file);
        if (store.WriteSetting("A", "K", "2"))
            return 1;
        return store.ReadSetting("A", "K") == "1" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_EQ(TemporariesIn(dir.path()), std::vector<std::string>{});
}

// Names are checked as the file will hold them, blanks trimmed: a key that
// would read as a header or a comment, or a name cut on write, is refused
// and nothing is written.
TEST_F(SettingsStoreTest, RefusesNamesThatWouldNotReadBack) {
    const std::string original = "[BUMP]\nWidth=1\n[FIRE]\nDLight=5\n";
    WriteFile(file, original);
    SettingsStore store(file);
    struct Case {
        std::string section, key;
    } cases[] = {
        {"BUMP", " [FIRE]"},
        {"FIRE", " ;c"},
        {"FIRE", "a=b"},
        {"FIRE", ""},
        {"FIRE", "   "},
        {"FIRE", "a\nb"},
        {"FIRE", "a\rb"},
        {"FI]RE", "Width"},
        {"FIRE\n", "Width"},
        {"FI\rRE", "Width"},
        {"FIRE", std::string(100, 'k')},
        {std::string(100, 's'), "Width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.section + "] " + c.key);
        EXPECT_FALSE(SettingNameError(c.section, c.key).empty());
        EXPECT_FALSE(store.WriteSetting(c.section, c.key, "x"));
    }
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_EQ(store.ReadSetting("FIRE", "DLight"), "5");

    // At the limit and with blanks around them, names are fine.
    const std::string longest(99, 'k');
    ASSERT_TRUE(store.WriteSetting(std::string(99, 's'), longest, "v"));
    EXPECT_EQ(store.ReadSetting(std::string(99, 's'), longest), "v");
    ASSERT_TRUE(store.WriteSetting(" FIRE ", " Cut ", "7"));
    EXPECT_EQ(store.ReadSetting("FIRE", "Cut"), "7");
    EXPECT_EQ(store.ReadSetting(" FIRE", "Cut"), "7");
}

// Whatever sits at the settings path that is not a regular file reads as no
// file, never blocks or floods the reader, and is never written over.
TEST_F(SettingsStoreTest, OnlyARegularFileIsReadOrReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to a FIFO",
         [&](const auto& p) {
             ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
             std::filesystem::create_symlink(dir / "fifo", p);
         }},
        {"link to /dev/zero",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"link to /dev/null",
         [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file);
        std::filesystem::remove(dir / "fifo");
        c.make(file);
        const auto before = std::filesystem::symlink_status(file).type();
        SettingsStore store(file);
        EXPECT_EQ(store.ReadSetting("", "Dir"), "");
        EXPECT_FALSE(store.SectionExists("Application"));
        EXPECT_FALSE(store.WriteSetting("FIRE", "Width", "160"));
        {
            SettingsStore::Batch batch(store);
            store.WriteSetting("FIRE", "Width", "160");
            EXPECT_FALSE(batch.Commit());
        }
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        EXPECT_EQ(TemporariesIn(dir.path()), std::vector<std::string>{});
    }
}

// A key added to a section goes after that section's last key, not after
// the comment that introduces the next section.
TEST_F(SettingsStoreTest, NewKeyGoesAfterTheSectionsLastKey) {
    WriteFile(file,
              "[FIRE]\nWidth=1\n\n; FIRE_DEF: the shipped values\n[FIRE_DEF]\nWidth=2\n"
              "[EMPTY]\n; nothing yet\n");
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteSetting("FIRE", "Height", "3"));
    ASSERT_TRUE(store.WriteSetting("EMPTY", "Key", "4"));
    ASSERT_TRUE(store.WriteSetting("FIRE_DEF", "Height", "5"));
    EXPECT_EQ(ReadFile(file),
              "[FIRE]\nWidth=1\nHeight=3\n\n; FIRE_DEF: the shipped values\n[FIRE_DEF]\n"
              "Width=2\nHeight=5\n[EMPTY]\nKey=4\n; nothing yet\n");
}

// A snapshot reads one version of the file, however it changes meanwhile.
TEST_F(SettingsStoreTest, SnapshotHoldsOneVersion) {
    WriteFile(file, "[A]\nK=1\nL=1\n");
    SettingsStore store(file);
    {
        SettingsStore::Snapshot snapshot(store);
        EXPECT_EQ(store.ReadSetting("A", "K"), "1");
        WriteFile(file, "[A]\nK=22\nL=22\n");  // another program writes
        EXPECT_EQ(store.ReadSetting("A", "L"), "1");
        SettingsStore::Snapshot inner(store);
        EXPECT_EQ(store.ReadSetting("A", "K"), "1");
    }
    EXPECT_EQ(store.ReadSetting("A", "K"), "22");
}

// Writers in several processes at once, single writes and page-save batches
// alike: every update arrives.
TEST_F(SettingsStoreTest, ConcurrentWritersLoseNothing) {
    WriteFile(file, "[Application]\nDir=/opt\n");
    constexpr int kWriters = 4, kWrites = 60;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(file);
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = "W" + std::to_string(w) + "_" + std::to_string(i);
                if (w % 2 == 0) {
                    store.WriteSetting("S", key, std::to_string(i));
                } else {
                    SettingsStore::Batch batch(store);
                    store.WriteSetting("S", key, std::to_string(i));
                    store.WriteSetting("P" + std::to_string(w), key, "page");
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children)
        ::waitpid(child, nullptr, 0);
    SettingsStore reader(file);
    int lost = 0;
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = "W" + std::to_string(w) + "_" + std::to_string(i);
            lost += reader.ReadSetting("S", key) != std::to_string(i);
            if (w % 2 == 1)
                lost += reader.ReadSetting("P" + std::to_string(w), key) != "page";
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(reader.ReadSetting("", "Dir"), "/opt");
}

// Temporaries of a killed writer go with the next write; files that only
// look alike stay.
TEST_F(SettingsStoreTest, NextWriteRemovesAKilledWritersTemporary) {
    WriteFile(file, "[A]\nK=1\n");
    for (const char* name : {"appletw.ini.tmp-Ab3xYz", "appletw.ini.tmp-12345", "other.tmp-Ab3xYz",
                             "appletw.ini.tmp-Ab3xYz7"})
        WriteFile(dir / name, "[A]\nK=old\n");
    SettingsStore store(file);
    ASSERT_TRUE(store.WriteSetting("A", "K", "2"));
    EXPECT_EQ(TemporariesIn(dir.path()),
              (std::vector<std::string>{"appletw.ini.tmp-12345", "appletw.ini.tmp-Ab3xYz7",
                                        "other.tmp-Ab3xYz"}));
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
