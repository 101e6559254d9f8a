#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
    int status = -1;
    std::string out, err;
};

// The command line on a first start: its own settings and working folders,
// filled from the installed data of this build.
class ValidateCommandLine : public ::testing::Test {
  protected:
    CommandResult Velkjava(const std::string& args) {
        const std::string command = "VELKJAVA_CONFIG_DIR='" + (dir_ / "config").string() +
                                    "' VELKJAVA_DATA_HOME='" + (dir_ / "data").string() + "' '" +
                                    VELKJAVA_EXE + "' " + args + " >'" + (dir_ / "out").string() +
                                    "' 2>'" + (dir_ / "err").string() + "'";
        CommandResult run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadFile(dir_ / "out");
        run.err = ReadFile(dir_ / "err");
        return run;
    }

    TempDir dir_;
};

TEST_F(ValidateCommandLine, ShippedSettingsPassForThePaletteEffectApplets) {
    for (const char* key :
         {"FIRE", "PLASMA", "BLOBS", "LIFE2D", "MANDEL", "IFSFRACT", "GALAXY", "HUEROT"}) {
        SCOPED_TRACE(key);
        const CommandResult run = Velkjava(std::string("validate ") + key);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "ok\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ValidateCommandLine, FirstRefusalGoesToStandardErrorAndNothingIsWritten) {
    ASSERT_EQ(Velkjava("set FIRE DLight 128").status, 0);
    ASSERT_EQ(Velkjava("set FIRE FireCutStart 0").status, 0);
    const std::string before = ReadFile(dir_ / "config/appletw.ini");
    const CommandResult run = Velkjava("validate FIRE");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error ! The parameter range is 0...127\n");
    EXPECT_EQ(ReadFile(dir_ / "config/appletw.ini"), before);
}

TEST_F(ValidateCommandLine, ScrollTextPageCountsOnlyWhileTheScrollTextIsOn) {
    ASSERT_EQ(Velkjava("set PLASMA Textspeed ''").status, 0);
    CommandResult run = Velkjava("validate PLASMA");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"Error ! Field can't be null\"\n");

    ASSERT_EQ(Velkjava("set PLASMA Textscroll NO").status, 0);
    run = Velkjava("validate PLASMA");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\n");

    // The link page's keys are shared by all applets.
    ASSERT_EQ(Velkjava("set '' RegLink ''").status, 0);
    run = Velkjava("validate PLASMA");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"Error ! Field can't be null\"\n");
}

// An integer is an optional minus sign and digits, nothing else; a decimal
// too small to hold is no number. The same value without the fault passes.
TEST_F(ValidateCommandLine, TextsThatOnlyLookLikeNumbersAreRefused) {
    struct Case {
        const char* section;
        const char* key;
        const char* refused;
        const char* accepted;
    } cases[] = {
        {"MANDEL", "XMin", "+60", "60"},
        {"FIRE", "DLight", "+20", "20"},
        {"LENS", "XYDist", "+0", "0"},
        {"WARP", "WStart1", "+0", "-0"},
        {"IFSFRACT", "RotSpeed", "+2", "2"},
        {"WORMHOLE", "Dot", "+8", "8"},
        {"GALAXY", "DinPersist", "1e-400", "0.5"},
        {"GALAXY", "DinPersist", "-1e-400", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + " " + c.refused);
        const std::string set = std::string("set ") + c.section + " " + c.key + " ";
        ASSERT_EQ(Velkjava(set + "'" + c.refused + "'").status, 0);
        const CommandResult refused = Velkjava(std::string("validate ") + c.section);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err, "");
        ASSERT_EQ(Velkjava(set + "'" + c.accepted + "'").status, 0);
        const CommandResult accepted = Velkjava(std::string("validate ") + c.section);
        EXPECT_EQ(accepted.status, 0) << accepted.err;
    }
}

TEST_F(ValidateCommandLine, UnknownAppletAndMissingKey) {
    CommandResult run = Velkjava("validate NOPE");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Unknown applet: NOPE"), std::string::npos);
    run = Velkjava("validate");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace velk::test
