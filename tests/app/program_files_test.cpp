/*
 * Checks UpdateRuleFor, which decides for one path in the applets folder whether an update
 * replaces the file or copies it only when it is missing. It also checks CompareVersions. The
 * callback given to UpdateRuleFor answers whether a name exists in the same folder as the path.
 * That answer is what marks a ".js" file as the data script of its neighbour. Program files at the
 * top level or one folder down are replaced. Files the user makes, and anything deeper, are only
 * copied when missing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/app/program_files.h"
#include "core/app/working_copy.h"

namespace velk {
namespace {

TEST(ProgramFiles, AnUpdateReplacesOnlyTheProgramsOwnFiles) {
    struct Case {
        const char* path;
        // std::less<> lets contains take the string_view from the callback without building a
        // std::string.
        std::set<std::string, std::less<>> beside;  // other files of its folder
        OnUpdate expected;
    };
    const Case cases[] = {
        {"fire/fxfire.class", {}, OnUpdate::Replace},
        {"blobs/fxblob.class", {}, OnUpdate::Replace},
        {"velk3d/fxsphere01.exc", {}, OnUpdate::Replace},
        {"fire/velkfx.js", {}, OnUpdate::Replace},
        {"fire/fxfire.html", {}, OnUpdate::Replace},
        {"velk3d/home.html", {}, OnUpdate::Replace},
        {"index.html", {}, OnUpdate::Replace},
        {"help.html", {}, OnUpdate::Replace},
        {"compat.txt", {}, OnUpdate::Replace},
        {"velkfx.js", {}, OnUpdate::Replace},
        // What the user makes, picks or writes.
        {"fire/preview.html", {}, OnUpdate::CopyIfMissing},
        {"fire/firescr.txt", {}, OnUpdate::CopyIfMissing},
        {"water/sample.jpg", {}, OnUpdate::CopyIfMissing},
        {"voxel/map.gif", {}, OnUpdate::CopyIfMissing},
        {"fire/FIRE.TXT", {}, OnUpdate::CopyIfMissing},
        {"fire/mypage.html", {}, OnUpdate::CopyIfMissing},
        // Data scripts belong to the file they were made from, wherever it lies.
        {"water/sample.jpg.js", {"sample.jpg"}, OnUpdate::CopyIfMissing},
        {"fire/firescr.txt.js", {"firescr.txt"}, OnUpdate::CopyIfMissing},
        {"logo.gif.js", {"logo.gif"}, OnUpdate::CopyIfMissing},
        {"velk3d/fxcone01.exc.js", {"fxcone01.exc"}, OnUpdate::CopyIfMissing},
        // velkfx.js is never a data script, even beside a file named velkfx.
        {"fire/velkfx.js", {"velkfx"}, OnUpdate::Replace},
        {"fire/other.js", {}, OnUpdate::CopyIfMissing},
        // Deeper folders are not the applets folder.
        {"fire/sub/index.html", {}, OnUpdate::CopyIfMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The lambda knows only the case's beside set, so a path with an empty set has no
        // neighbours at all.
        EXPECT_EQ(
            UpdateRuleFor(c.path, [&](std::string_view name) { return c.beside.contains(name); }),
            c.expected);
    }
}

// Versions compare part by part as numbers, and missing parts count as zero. So "1.10" is above
// "1.9" because 10 > 9, "1.2" equals "1.2.0", and "" equals "0".
TEST(ProgramFiles, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1.2", "1.2", 0},   {"1.2", "1.10", -1}, {"1.10", "1.9", 1}, {"2", "1.9.9", 1},
        {"1.2", "1.2.0", 0}, {"1.2.1", "1.2", 1}, {"", "0", 0},       {"1.2", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = CompareVersions(c.a, c.b);
        // Only the sign of the result is checked, so any negative or positive magnitude passes.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

}  // namespace
}  // namespace velk
