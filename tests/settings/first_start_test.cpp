/*
 * Tests where the settings file and the working folder are looked for under different environment
 * variables, and the first-start copy of the installed settings file. EnvGuard records each
 * variable a test changes and puts it back when the test ends, so no test leaks its environment
 * into another. EnsureSettingsFile takes the target file, the folder holding the installed copy
 * and a folder to write into Dir=. It reports failure through its error string.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/settings/settings_location.h"
#include "core/settings/settings_store.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name))
            old_ = v, had_ = true;
    }
    // Puts back the saved value, or removes the variable if it was unset when the guard was made,
    // so a variable a test created does not outlive it.
    ~EnvGuard() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(SettingsLocation, FollowsTheEnvironment) {
    // Precedence is checked step by step. HOME alone gives HOME/.config/velkjava. XDG_CONFIG_HOME
    // replaces the base. VELKJAVA_CONFIG_DIR names the folder outright, with no velkjava
    // subfolder.
    EnvGuard a("VELKJAVA_CONFIG_DIR"), b("XDG_CONFIG_HOME"), c("HOME");
    ::setenv("HOME", "/home/ann", 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("VELKJAVA_CONFIG_DIR");
    EXPECT_EQ(SettingsFilePath(), "/home/ann/.config/velkjava/appletw.ini");
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(SettingsFilePath(), "/xdg/velkjava/appletw.ini");
    ::setenv("VELKJAVA_CONFIG_DIR", "/cfg", 1);
    EXPECT_EQ(SettingsFilePath(), "/cfg/appletw.ini");
}

TEST(SettingsLocation, TheWorkingFolderFollowsTheEnvironment) {
    EnvGuard a("VELKJAVA_DATA_HOME"), b("XDG_DATA_HOME"), c("HOME"), d("VELKJAVA_CONFIG_DIR");
    ::setenv("HOME", "/home/ann", 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("VELKJAVA_DATA_HOME");
    ::setenv("VELKJAVA_CONFIG_DIR", "/cfg", 1);  // names the settings folder only
    EXPECT_EQ(UserDataDirectory(), "/home/ann/.local/share/velkjava");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(UserDataDirectory(), "/xdg/velkjava");
    ::setenv("VELKJAVA_DATA_HOME", "/work", 1);
    EXPECT_EQ(UserDataDirectory(), "/work");
}

TEST(FirstStart, CopiesTheInstalledFileWithDirSet) {
    TempDir dir;
    WriteFile(dir / "data/appletw.ini",
              "; shipped\n[Application]\nDir=\nBrowser=Default browser\n"
              "[FIRE_DEF]\nWidth=160\n");
    const auto file = dir / "config/sub/appletw.ini";
    std::string error;
    // Nothing has made the config/sub folders yet, so the call must create them. Only the empty
    // Dir= line changes, to the copy folder; the comment and the other keys are kept as written.
    ASSERT_TRUE(EnsureSettingsFile(file, dir / "data", dir / "copy", error)) << error;
    EXPECT_EQ(ReadFile(file), "; shipped\n[Application]\nDir=" + (dir / "copy").string() +
                                  "\nBrowser=Default browser\n[FIRE_DEF]\nWidth=160\n");

    // An existing file is never touched again.
    WriteFile(file, "[Application]\nDir=/mine\n");
    ASSERT_TRUE(EnsureSettingsFile(file, dir / "data", dir / "copy", error));
    EXPECT_EQ(SettingsStore(file).ReadSetting("", "Dir"), "/mine");
}

TEST(FirstStart, ReportsAnUnwritableFolder) {
    TempDir dir;
    std::string error;
    WriteFile(dir / "blocker", "a file, not a folder");
    // The parent path is a regular file, so no folder can be made there, and the error text must
    // name that path.
    EXPECT_FALSE(
        EnsureSettingsFile(dir / "blocker/appletw.ini", dir / "nodata", dir.path(), error));
    EXPECT_NE(error.find("blocker"), std::string::npos);
}

TEST(FirstStart, TheShippedDefaultsFileParsesAndHasTheApplicationKeys) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(EnsureSettingsFile(dir / "appletw.ini", VELK_SOURCE_DATA_DIR, dir / "copy", error))
        << error;
    SettingsStore store(dir / "appletw.ini");
    EXPECT_EQ(store.ReadSetting("", "Dir"), (dir / "copy").string());
    EXPECT_EQ(store.ReadSetting("", "Browser"), "Default browser");
}

}  // namespace
}  // namespace velk
