/*
 * Runs velkjava's validate command on a first start, where the program fills its own settings and
 * working folders from this build's installed data. Tests first change settings with the set
 * command and then validate. A refusal goes to standard error with status 1, and validate leaves
 * the settings file untouched. The cases cover the shipped settings, checks that depend on another
 * setting, integer and decimal parsing, an unknown applet and a missing argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_runner.h"
#include "support/temp_dir.h"

namespace velk::test {
namespace {

// The command line on a first start: its own settings and working folders,
// filled from the installed data of this build.
class ValidateCommandLine : public ::testing::Test {
  protected:
    CommandResult Velkjava(const std::vector<std::string>& args) {
        return RunProgram(VELKJAVA_EXE, args, dir_ / "config");
    }

    TempDir dir_;
};

TEST_F(ValidateCommandLine, ShippedSettingsPassForThePaletteEffectApplets) {
    // Each key's shipped settings must pass with ok on standard output and nothing on standard
    // error.
    for (const char* key :
         {"FIRE", "PLASMA", "BLOBS", "LIFE2D", "MANDEL", "IFSFRACT", "GALAXY", "HUEROT"}) {
        SCOPED_TRACE(key);
        const CommandResult run = Velkjava({"validate", key});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "ok\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ValidateCommandLine, FirstRefusalGoesToStandardErrorAndNothingIsWritten) {
    // Two settings are changed, yet standard error holds one line only: the range message for
    // DLight's 128, one above 127.
    ASSERT_EQ(Velkjava({"set", "FIRE", "DLight", "128"}).status, 0);
    ASSERT_EQ(Velkjava({"set", "FIRE", "FireCutStart", "0"}).status, 0);
    const std::string before = ReadFile(dir_ / "config/appletw.ini");
    const CommandResult run = Velkjava({"validate", "FIRE"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error ! The parameter range is 0...127\n");
    EXPECT_EQ(ReadFile(dir_ / "config/appletw.ini"), before);
}

TEST_F(ValidateCommandLine, ScrollTextPageCountsOnlyWhileTheScrollTextIsOn) {
    // An empty Textspeed is refused while Textscroll is on; once Textscroll is NO, the same empty
    // value passes.
    ASSERT_EQ(Velkjava({"set", "PLASMA", "Textspeed", ""}).status, 0);
    CommandResult run = Velkjava({"validate", "PLASMA"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"Error ! Field can't be null\"\n");

    ASSERT_EQ(Velkjava({"set", "PLASMA", "Textscroll", "NO"}).status, 0);
    run = Velkjava({"validate", "PLASMA"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\n");

    // The link page's keys are shared by all applets.
    ASSERT_EQ(Velkjava({"set", "", "RegLink", ""}).status, 0);
    run = Velkjava({"validate", "PLASMA"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\"Error ! Field can't be null\"\n");
}

// An integer is an optional minus sign and digits, nothing else; a decimal
// too small to hold is no number. The same value without the fault passes.
TEST_F(ValidateCommandLine, TextsThatOnlyLookLikeNumbersAreRefused) {
    // A leading + is refused while -0 passes; 1e-400 and its negative are too small for a double
    // and are refused, while 0.5 passes.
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
    // The refused text is set and must fail validate, then the accepted text is set and must pass,
    // so each refusal comes only from that one value.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + " " + c.refused);
        auto set = [&](const char* value) {
            return Velkjava({"set", c.section, c.key, value}).status;
        };
        // set stores the text without judging it; only validate refuses it.
        ASSERT_EQ(set(c.refused), 0);
        const CommandResult refused = Velkjava({"validate", c.section});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err, "");
        ASSERT_EQ(set(c.accepted), 0);
        const CommandResult accepted = Velkjava({"validate", c.section});
        EXPECT_EQ(accepted.status, 0) << accepted.err;
    }
}

TEST_F(ValidateCommandLine, UnknownAppletAndMissingKey) {
    CommandResult run = Velkjava({"validate", "NOPE"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Unknown applet: NOPE"), std::string::npos);
    // validate without a key is a usage error, 2.
    run = Velkjava({"validate"});
    EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace velk::test
