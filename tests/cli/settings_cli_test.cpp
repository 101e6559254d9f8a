/*
 * Drives the velkjava settings commands get, set and list, plus help, version and usage errors,
 * each test through a fresh config folder. A first run with no settings file creates one and
 * copies the installed applets into a config-data working folder that Dir names. Set must refuse
 * keys, sections and values that would change the file's structure, leaving its bytes unchanged. A
 * settings path that is a folder, a link to a FIFO or a link to /dev/zero is read as empty and is
 * never written.
 */
#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "core/catalog/applet_catalog.h"
#include "support/command_runner.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ReadFile;
using test::RunProgram;
using test::TempDir;

class SettingsCommandLine : public ::testing::Test {
  protected:
    test::CommandResult Run(const std::vector<std::string>& args) {
        return RunProgram(VELKJAVA_EXE, args, dir / "config");
    }
    TempDir dir;
};

TEST_F(SettingsCommandLine, FirstRunCreatesTheSettingsFileAndGetSetWork) {
    // Set and get accept an empty section; reading lastapplet shows that the key lookup ignores
    // case.
    auto set = Run({"set", "", "LastApplet", "FIRE"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(Run({"get", "", "lastapplet"}).out, "FIRE\n");
    // Dir names the user's working copy of the installed applets.
    EXPECT_EQ(Run({"get", "Application", "Dir"}).out, (dir / "config-data").string() + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "config-data/Applet/fire/fxfire.class"));
    // Spaces around a value are trimmed before it is written.
    EXPECT_EQ(Run({"set", "FIRE", "Width", "  160  "}).status, 0);
    EXPECT_EQ(Run({"get", "FIRE", "Width"}).out, "160\n");
    // A missing key prints an empty line.
    EXPECT_EQ(Run({"get", "FIRE", "Missing"}).out, "\n");
}

TEST_F(SettingsCommandLine, RefusesValuesThatWouldBreakTheFile) {
    ASSERT_EQ(Run({"set", "FIRE", "Width", "160"}).status, 0);
    const std::string before = ReadFile(dir / "config/appletw.ini");
    // The cases would add a line break, an = in a key, a ] in a section, an empty key, a key that
    // begins like a section header or a comment after spaces, and a 100-character key or section;
    // each must exit 1 with a message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", "FIRE", "Width", "1\n[Application]"},
          {"set", "FIRE", "Wi=dth", "1"},
          {"set", "FI]RE", "Width", "1"},
          {"set", "FIRE", "", "1"},
          {"set", "BUMP", " [FIRE]", "x"},
          {"set", "FIRE", " ;c", "v"},
          {"set", "FIRE", std::string(100, 'k'), "v"},
          {"set", std::string(100, 's'), "Width", "v"}}) {
        SCOPED_TRACE(args[1] + "/" + args[2]);
        const auto run = Run(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(run.err.empty());
    }
    // None of the refused writes changed the file.
    EXPECT_EQ(ReadFile(dir / "config/appletw.ini"), before);
}

// Something other than a regular file at the settings path: every command
// still runs, reads find nothing, writes are refused with a message and the
// thing stays as it was.
TEST_F(SettingsCommandLine, SettingsPathThatIsNoFile) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"folder", [](const auto& p) { std::filesystem::create_directories(p); }},
        {"link to a FIFO",
         [&](const auto& p) {
             std::filesystem::create_directories(p.parent_path());
             // mkfifo must succeed before the link is made; if it fails, ASSERT only returns from
             // this lambda.
             ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
             std::filesystem::create_symlink(dir / "fifo", p);
         }},
        {"link to /dev/zero",
         [](const auto& p) {
             std::filesystem::create_directories(p.parent_path());
             std::filesystem::create_symlink("/dev/zero", p);
         }},
    };
    const auto file = dir / "config/appletw.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no config folder and no fifo, so nothing is left over from the
        // case before.
        std::filesystem::remove_all(dir / "config");
        std::filesystem::remove(dir / "fifo");
        c.make(file);
        // symlink_status looks at the link itself, so the later comparison shows that set left the
        // link, not just its target, as it was.
        const auto type = std::filesystem::symlink_status(file).type();
        const auto list = Run({"list"});
        EXPECT_EQ(list.status, 0) << list.err;
        // list still shows FIRE, although no settings could be read.
        EXPECT_NE(list.out.find("FIRE\t"), std::string::npos);
        const auto get = Run({"get", "FIRE", "Width"});
        EXPECT_EQ(get.status, 0) << get.err;
        EXPECT_EQ(get.out, "\n");
        const auto set = Run({"set", "FIRE", "Width", "160"});
        EXPECT_EQ(set.status, 1);
        EXPECT_NE(set.err.find("Cannot write the settings file"), std::string::npos) << set.err;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
    }
}

TEST_F(SettingsCommandLine, ListHelpVersionAndUsage) {
    const auto list = Run({"list"});
    ASSERT_EQ(list.status, 0);
    std::string expected;
    // The listing holds each key of SortedAppletKeys, in that order, with its description after a
    // tab, one per line.
    for (const std::string& key : SortedAppletKeys())
        expected += key + "\t" + AppletDescription(key) + "\n";
    EXPECT_EQ(list.out, expected);

    EXPECT_EQ(Run({"--version"}).out, "Velk Java 1.2\n");
    const auto help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("get"), std::string::npos);
    // Unknown commands and missing arguments both give status 2.
    EXPECT_EQ(Run({"nonsense"}).status, 2);
    EXPECT_EQ(Run({"get", "FIRE"}).status, 2);
}

}  // namespace
}  // namespace velk
