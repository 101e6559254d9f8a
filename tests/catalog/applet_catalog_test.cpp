/*
 * Tests the applet catalog: its table of thirty applets and the lookups built on it for folders,
 * info and scroll-text files, demo pages, class names and descriptions. Unknown keys fall back to
 * the key itself or to an empty string, as the cases show. Two tests check the table against the
 * data on disk: the shipped source data and the staged build output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/catalog/applet_catalog.h"

namespace velk {
namespace {

// SortedAppletKeys sorts while AllApplets keeps catalog order. The set of sorted keys still holds
// 30, so no key occurs twice.
TEST(AppletCatalog, HoldsThirtyDistinctKeysSortedForTheList) {
    ASSERT_EQ(AllApplets().size(), 30u);
    const auto sorted = SortedAppletKeys();
    EXPECT_EQ(sorted.front(), "BLOBS");
    EXPECT_EQ(sorted.back(), "WORMHOLE");
    EXPECT_EQ(std::set<std::string>(sorted.begin(), sorted.end()).size(), 30u);
    EXPECT_EQ(AllApplets().front().key, "BLUR");  // catalog order, not sorted
}

TEST(AppletCatalog, Lookups) {
    struct Case {
        const char* what;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"MANDEL folder", AppletFolder("/i", "MANDEL"), "/i/Applet/mandel2"},
        {"VELK3D folder", AppletFolder("/i", "VELK3D"), "/i/Applet/velk3d"},
        {"unknown folder", AppletFolder("/i", "NOPE"), "/i/Applet/NOPE"},
        {"lower-case key is unknown", AppletFolder("/i", "fire"), "/i/Applet/fire"},
        {"FIRE info", InfoTextPath("/i", "FIRE"), "/i/Applet/fire/FIRE.TXT"},
        {"PLASMA info", InfoTextPath("/i", "PLASMA"), "/i/Applet/plasma/fxplasma.txt"},
        {"help folder", HelpFolder("/i"), "/i/Applet"},
        {"empty install dir", AppletFolder("", "FIRE"), "/Applet/fire"},
        {"LENS scroll text", ScrollTextFileName("LENS"), ""},
        {"GALAXY scroll text", ScrollTextFileName("GALAXY"), "galascr.txt"},
        {"unknown scroll text", ScrollTextFileName("NOPE"), ""},
        {"demo page", DemoPageName("TUNNEL3D"), "fxtunnel3d.html"},
        {"unknown demo page", DemoPageName("NOPE"), "NOPE"},
        {"main class", MainClassName("BLOBS"), "fxblobs.class"},
        {"unknown description", AppletDescription("NOPE"), ""},

    };
    // Keys match exactly, so lower-case fire is unknown and falls back to the key as its folder
    // name. Paths join the install dir, Applet and the folder, so an empty install dir yields a
    // path from the root.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.actual, c.expected);
    }
    // Descriptions are checked only by their endings, some of which keep a trailing space.
    const std::string cubemenu = AppletDescription("CUBEMENU");
    EXPECT_TRUE(cubemenu.ends_with("selectable link/menu option."));
    EXPECT_TRUE(AppletDescription("VELK3D").ends_with("labyrinth. "));
    EXPECT_TRUE(AppletDescription("BOOKFLIP").ends_with("JPG images. "));
}

TEST(AppletCatalog, SixAppletsHaveNoScrollText) {
    std::set<std::string> without;
    for (const AppletInfo& applet : AllApplets()) {
        // The six collected here are the applets HasScrollText rejects; LENS's empty scroll-text
        // name in the lookups agrees.
        if (!HasScrollText(applet.key))
            without.insert(std::string(applet.key));
    }
    EXPECT_EQ(without,
              (std::set<std::string>{"BLUR", "CFADE", "LENS", "MANDEL", "BOOKFLIP", "MOSAIC"}));
}

TEST(AppletCatalog, EveryShippedFolderHasItsInfoAndScrollText) {
    for (const AppletInfo& applet : AllApplets()) {
        SCOPED_TRACE(std::string(applet.key));
        // Checks the source tree's data directory, and looks for a scroll-text file only where
        // HasScrollText says one exists.
        EXPECT_TRUE(std::filesystem::exists(InfoTextPath(VELK_SOURCE_DATA_DIR, applet.key)));
        if (HasScrollText(applet.key)) {
            EXPECT_TRUE(std::filesystem::exists(AppletFolder(VELK_SOURCE_DATA_DIR, applet.key) +
                                                "/" + ScrollTextFileName(applet.key)));
        }
    }
}

// The build stages each applet's classes from its own list; publishing
// copies the classes the catalog row names. Both must name the same files,
// or a published page would miss a class or the folder hold one no page
// gets.
TEST(AppletCatalog, EveryInstalledFolderHoldsTheClassesPublishingCopies) {
    const std::filesystem::path staged = VELK_STAGED_DATA_DIR;
    for (const AppletInfo& applet : AllApplets()) {
        SCOPED_TRACE(std::string(applet.key));
        const std::filesystem::path folder = staged / "Applet" / applet.folder;
        // A missing main class in the staged tree means the applets were not built, so the test
        // skips.
        if (!std::filesystem::exists(folder / applet.mainClass))
            GTEST_SKIP() << "built without the applets";
        // Every folder must hold fxshared.class, plus fxvelk.class for pixelBase rows, besides the
        // class files the row lists. Items that are not files are skipped.
        std::set<std::string> named{"fxshared.class"};
        if (applet.pixelBase)
            named.insert("fxvelk.class");
        for (const CopyItem& item : applet.files) {
            if (item.kind != CopyKind::File)
                continue;
            EXPECT_TRUE(std::filesystem::exists(folder / item.name)) << item.name;
            if (item.name.ends_with(".class"))
                named.insert(std::string(item.name));
        }
        std::set<std::string> installed;
        // Only .class files count. The set equality fails on a class that either side lacks.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".class")
                installed.insert(entry.path().filename().string());
        }
        EXPECT_EQ(installed, named);
    }
}

}  // namespace
}  // namespace velk
