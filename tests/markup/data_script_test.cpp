/*
 * Checks the per-file data scripts: the exact text DataScriptText builds from a file's name and
 * bytes, which file names count as data, and how RefreshDataScripts and WritePreviewPage keep a
 * "<name>.js" script beside each data file. Only the first test fixes the script's format. The
 * later tests compare against DataScriptText itself, so they decide only when a script is written
 * or left alone. SetModified sets file times so that one script is older than its data file and
 * another is exactly as old.
 */
#include "core/markup/data_script.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/catalog/applet_catalog.h"
#include "core/markup/preview_page.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Each expected script guards its call with window.velkfx&&, and the function adds a trailing
// newline. The three short cases pin base64 padding: 1 byte ends in two '=', 2 bytes in one, and 3
// bytes in none.
TEST(DataScript, CarriesTheBytesInBase64AndTheNameAsAPlainLiteral) {
    struct Case {
        const char* what;
        std::string name;
        std::string bytes;
        std::string script;
    };
    // In the last case, '"', '\\', '<' and '>' in the name come out as \x escapes, so a literal
    // "</script>" cannot close the page's script tag. The Latin-1 byte 0xE9 passes through as it
    // is.
    const Case cases[] = {
        {"empty file", "a.txt", "", R"(window.velkfx&&velkfx.data("a.txt","");)"},
        {"one byte pads twice", "f.gif", "M", R"(window.velkfx&&velkfx.data("f.gif","TQ==");)"},
        {"two bytes pad once", "f.gif", "Ma", R"(window.velkfx&&velkfx.data("f.gif","TWE=");)"},
        {"three bytes", "f.gif", "Man", R"(window.velkfx&&velkfx.data("f.gif","TWFu");)"},
        {"every bit pattern", "b.au", std::string("\x00\xff\xfe\x80", 4),
         R"(window.velkfx&&velkfx.data("b.au","AP/+gA==");)"},
        {"quotes, backslashes, tags and Latin-1 in the name", "a\"b\\c</script>\xe9.jpg", "x",
         R"(window.velkfx&&velkfx.data("a\x22b\x5cc\x3c/script\x3e\xe9.jpg","eA==");)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DataScriptText(c.name, c.bytes), c.script + "\n");
    }
}

// Going by these cases, only the last extension decides: "pond.jpg.js" is a program although it
// contains ".jpg", and upper-case extensions match too. A leading-dot name and an empty name are
// never data.
TEST(DataScript, OnlyDataFilesGetOne) {
    for (const char* data : {"pond.jpg", "ping.au", "firescr.txt", "fxbox01.exc", "FIRE.TXT"})
        EXPECT_TRUE(IsDataFileName(data)) << data;
    for (const char* program :
         {"fxfire.class", "velkfx.js", "pond.jpg.js", "preview.html", "INDEX.HTM", ".hidden", ""})
        EXPECT_FALSE(IsDataFileName(program)) << program;
}

// Both timespec entries (access and modification) get the same whole seconds. The ASSERT inside
// this void helper returns only from the helper, not from the calling test.
void SetModified(const fs::path& path, time_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// changed.jpg (2000) is newer than its script (1000), so the script is stale and rewritten.
// same.txt and its script share time 1000; equal times count as current, so "kept script"
// survives. The class file is not data, and a directory named like a picture gets no script.
TEST(DataScript, RefreshWritesMissingAndStaleScriptsAndLeavesCurrentOnes) {
    TempDir dir;
    WriteFile(dir / "new.gif", "new picture");
    WriteFile(dir / "changed.jpg", "changed picture");
    WriteFile(dir / "changed.jpg.js", "old script");
    SetModified(dir / "changed.jpg.js", 1000);
    SetModified(dir / "changed.jpg", 2000);
    WriteFile(dir / "same.txt", "text");
    WriteFile(dir / "same.txt.js", "kept script");
    SetModified(dir / "same.txt", 1000);
    SetModified(dir / "same.txt.js", 1000);
    WriteFile(dir / "fxfire.class", "class");
    fs::create_directory(dir / "folder.gif");

    EXPECT_EQ(RefreshDataScripts(dir.path().string()), 0);
    EXPECT_EQ(ReadFile(dir / "new.gif.js"), DataScriptText("new.gif", "new picture"));
    EXPECT_EQ(ReadFile(dir / "changed.jpg.js"), DataScriptText("changed.jpg", "changed picture"));
    EXPECT_EQ(ReadFile(dir / "same.txt.js"), "kept script");
    EXPECT_FALSE(fs::exists(dir / "fxfire.class.js"));
    EXPECT_FALSE(fs::exists(dir / "folder.gif.js"));
    // A folder that does not exist also yields 0 rather than an error value.
    EXPECT_EQ(RefreshDataScripts((dir / "no such folder").string()), 0);
}

// Settings sit under config, apart from the install folder, so the applet folder holds only
// pond.jpg. While NoJavaMsg does not load velkfx.js, writing the page leaves no script behind.
// Once the message loads the runtime, the same call writes pond.jpg.js and shows no message box.
TEST(DataScript, ThePreviewPageBringsTheScriptsOfItsFolderUpToDate) {
    TempDir dir;
    fs::create_directories(dir / "config");
    SettingsStore settings(dir / "config" / "appletw.ini");
    test::ScriptedDesktop desktop;
    const std::string install = (dir / "install").string();
    const fs::path folder = AppletFolder(install, "WATER");
    fs::create_directories(folder);
    WriteFile(folder / "pond.jpg", "picture");

    ASSERT_TRUE(settings.WriteSetting("WATER", "NoJavaMsg", "No Java here."));
    ASSERT_TRUE(WritePreviewPage(settings, desktop, install, "WATER"));
    EXPECT_FALSE(fs::exists(folder / "pond.jpg.js")) << "a page without the runtime needs none";

    ASSERT_TRUE(settings.WriteSetting("WATER", "NoJavaMsg", "<script src=\"velkfx.js\"></script>"));
    ASSERT_TRUE(WritePreviewPage(settings, desktop, install, "WATER"));
    EXPECT_EQ(ReadFile(folder / "pond.jpg.js"), DataScriptText("pond.jpg", "picture"));
    EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace velk
