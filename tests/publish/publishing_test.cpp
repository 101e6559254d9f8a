/*
 * Tests the step that publishes an applet's page and files into a web folder, the copy of a single
 * file, the save dialog that starts a publish, and the clipboard hand-over. Each Publishing test
 * builds a fake installation in a temporary folder, writes settings through settings_, publishes
 * through Publish, and compares the destination's file names and the scripted desktop's messages.
 * The page is the applet's preview.html written under the chosen name, followed by the files the
 * applet's settings name. The first copy that fails ends the publish with a single "Error copying
 * file" message, and the files already copied stay.
 */
#include "core/publish/publishing.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/catalog/applet_catalog.h"
#include "core/markup/data_script.h"
#include "support/limited_child.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScriptedDesktop;
using test::TempDir;
using test::WriteFile;
using Files = std::set<std::string>;

// Ends in CRLF so the page check compares the bytes exactly.
constexpr std::string_view kPreview = "<html>the preview page</html>\r\n";

// The files in a folder, without the data scripts written beside data files
// (their own test checks those).
Files FilesIn(const fs::path& dir) {
    // A name ending in ".js" is left out only when the same name without ".js" is in the folder.
    // "pond.jpg.js" beside "pond.jpg" is dropped, while "velkfx.js" stays; a name of three
    // characters or fewer is never dropped.
    Files names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool dataScript = name.size() > 3 && name.ends_with(".js") &&
                                fs::exists(dir / name.substr(0, name.size() - 3));
        if (!dataScript)
            names.insert(name);
    }
    return names;
}

// An installation with fake applet files (each holds its own name), a
// settings file of its own and a scripted desktop.
class Publishing : public testing::Test {
  protected:
    // The members, tmp_ among them, are built before this body runs. setenv with overwrite 1 then
    // points the config folder at this test's own temporary folder, replacing any earlier test's
    // value.
    Publishing() {
        fs::create_directories(tmp_ / "config");
        ::setenv("VELKJAVA_CONFIG_DIR", (tmp_ / "config").c_str(), 1);
    }

    std::string Folder(std::string_view key) const { return AppletFolder(installDir_, key); }

    // Puts the named files into key's applet folder, with its preview page.
    void Provide(std::string_view key, const std::vector<std::string>& names) {
        // Each fake file holds its own name as content, so reading a copy back shows it came from
        // the applet folder.
        WriteFile(fs::path(Folder(key)) / "preview.html", kPreview);
        for (const std::string& name : names)
            WriteFile(fs::path(Folder(key)) / name, name);
    }

    // The catalog's class, the common classes and the scroll-text file.
    void ProvideStandard(std::string_view key) {
        // The test of all applets shows which applets leave fxvelk.class out of the site even
        // though it is provided here.
        Provide(key, {MainClassName(key), "fxvelk.class", "fxshared.class"});
        if (HasScrollText(key))
            Provide(key, {ScrollTextFileName(key)});
    }

    // ASSERT_TRUE in a void helper leaves only the helper on failure; the calling test carries on.
    void Set(std::string_view key, std::string_view name, std::string_view value) {
        ASSERT_TRUE(settings_.WriteSetting(key, name, value));
    }

    // destination is the full path of the page; the other files land in its parent folder.
    bool Publish(std::string_view key, const fs::path& destination) {
        return CopyAppletFiles(settings_, desktop_, installDir_, key, destination.string());
    }

    // Expects exactly one message, with the stop icon, so callers that publish twice clear the
    // list in between.
    void ExpectCopyError() {
        ASSERT_EQ(desktop_.messages.size(), 1u);
        EXPECT_EQ(desktop_.messages[0].text, "Error copying file");
        EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Stop);
    }

    // Declared first so it exists before installDir_, site_ and settings_ derive their paths from
    // it.
    TempDir tmp_;
    const std::string installDir_ = (tmp_ / "install").string();
    const fs::path site_ = tmp_ / "site";
    SettingsStore settings_{tmp_ / "config" / "appletw.ini"};
    ScriptedDesktop desktop_;
};

// FIRE publishes the page, its class, both shared classes and firescr.txt, and the older
// fxfire.class in the site is overwritten.
TEST_F(Publishing, FireCopiesPageClassesAndScrollText) {
    ProvideStandard("FIRE");
    fs::create_directories(site_);
    WriteFile(site_ / "fxfire.class", "an older version");

    EXPECT_TRUE(Publish("FIRE", site_ / "index.html"));
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(FilesIn(site_), (Files{"index.html", "fxfire.class", "fxvelk.class", "fxshared.class",
                                     "firescr.txt"}));
    EXPECT_EQ(ReadFile(site_ / "index.html"), kPreview);
    EXPECT_EQ(ReadFile(site_ / "fxfire.class"), "fxfire.class");  // replaced without a question
}

// ImageFile names pond.jpg, so it and the scroll text each get a data script. velkfx.js is copied
// only when the NoJavaMsg markup names it.
TEST_F(Publishing, DataFilesTravelWithTheirDataScriptsAndTheRuntimeWithAPageThatNamesIt) {
    ProvideStandard("WATER");
    Provide("WATER", {"pond.jpg", "velkfx.js"});
    Set("WATER", "ImageFile", "pond.jpg");
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "the page loads velkfx.js" : "a plain no-Java text");
        Set("WATER", "NoJavaMsg", named ? "<script src=\"velkfx.js\"></script>" : "No Java.");
        const fs::path dest = site_ / (named ? "named" : "plain");
        fs::create_directories(dest);
        ASSERT_TRUE(Publish("WATER", dest / "water.html"));
        EXPECT_EQ(fs::exists(dest / "velkfx.js"), named);
        // Scripts beside the picture and the scroll text, with their bytes;
        // none for class files or the page.
        EXPECT_EQ(ReadFile(dest / "pond.jpg.js"), DataScriptText("pond.jpg", "pond.jpg"));
        const std::string scroll = ScrollTextFileName("WATER");
        EXPECT_EQ(ReadFile(dest / (scroll + ".js")), DataScriptText(scroll, scroll));
        for (const char* none : {"fxwater.class.js", "water.html.js", "velkfx.js.js"})
            EXPECT_FALSE(fs::exists(dest / none)) << none;
    }
    // A site without the runtime beside the applet cannot run the page.
    fs::remove(fs::path(Folder("WATER")) / "velkfx.js");
    // The loop ended with NoJavaMsg naming velkfx.js, so this publish needs the removed runtime
    // and fails with the copy error.
    fs::create_directories(site_ / "missing");
    EXPECT_FALSE(Publish("WATER", site_ / "missing" / "water.html"));
    ExpectCopyError();
}

// Every applet gets the same settings, all naming img.gif, and every extra file, so each finds
// whatever data file it asks for. The check then covers only the main class, the shared files and
// the scroll text.
TEST_F(Publishing, EveryAppletCopiesItsCatalogClassAndTheSharedFiles) {
    const std::vector<std::string> extras = {
        "img.gif",     "img1.gif",     "fxblob.class",   "fxvelk3ds0.class", "fxvelk3ds1.class",
        "fxbox01.exc", "fxcone01.exc", "fxsphere01.exc", "fxsphere02.exc"};
    {
        // All writes go through one Batch and are committed together; the test stops if the commit
        // fails.
        SettingsStore::Batch batch(settings_);
        for (const AppletInfo& applet : AllApplets()) {
            const std::string_view key = applet.key;
            ProvideStandard(key);
            Provide(key, extras);
            for (std::string_view name : {"ImageFile", "Image", "FlagLoad", "Image_1", "Image_2",
                                          "Image_3", "Image_4", "Image_5", "Image_6"}) {
                Set(key, name, "img.gif");
            }
            Set(key, "AltImageFile", "NO");
            Set(key, "BackImage", "NO");
            Set(key, "NumImages", "1");
            Set(key, "ImgsValue", "img");
            Set(key, "FormatValue", ".gif");
        }
        ASSERT_TRUE(batch.Commit());
    }
    for (const AppletInfo& applet : AllApplets()) {
        SCOPED_TRACE(std::string(applet.key));
        const std::string_view key = applet.key;
        const fs::path dest = site_ / applet.folder;
        fs::create_directories(dest);
        EXPECT_TRUE(Publish(key, dest / "page.html"));
        const Files copied = FilesIn(dest);
        EXPECT_TRUE(copied.count(std::string(applet.mainClass)));
        EXPECT_TRUE(copied.count("fxshared.class"));
        // IFSFRACT, FLOZOIDS and BLUR publish without fxvelk.class; every other applet carries it.
        const bool withFxvelk = key != "IFSFRACT" && key != "FLOZOIDS" && key != "BLUR";
        EXPECT_EQ(copied.count("fxvelk.class") == 1, withFxvelk);
        EXPECT_EQ(copied.count(ScrollTextFileName(key)) == 1, HasScrollText(key));
    }
    EXPECT_TRUE(desktop_.messages.empty());
}

// NumImages " +2 frames" is read by its leading number, giving two frames, and an empty count
// copies none. A sound set to "NO" or empty is skipped.
TEST_F(Publishing, BlurCopiesItsFramesAndTheSoundsThatAreSet) {
    struct Case {
        const char* name;
        const char* numImages;
        const char* ping;
        const char* pong;
        Files expected;
    };
    const Case cases[] = {
        {"ThreeFramesNoSound", "3", "NO", "", {"frame1.jpg", "frame2.jpg", "frame3.jpg"}},
        {"LeadingNumberAndSounds",
         " +2 frames",
         "ping.au",
         "pong.au",
         {"frame1.jpg", "frame2.jpg", "ping.au", "pong.au"}},
        {"NoNumber", "", "", "NO", {}},
    };
    ProvideStandard("BLUR");
    Provide("BLUR", {"frame1.jpg", "frame2.jpg", "frame3.jpg", "frame4.jpg", "ping.au", "pong.au"});
    Set("BLUR", "ImgsValue", "frame");
    Set("BLUR", "FormatValue", ".jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("BLUR", "NumImages", c.numImages);
        Set("BLUR", "AudioPing", c.ping);
        Set("BLUR", "AudioPong", c.pong);
        const fs::path dest = site_ / c.name;
        fs::create_directories(dest);
        EXPECT_TRUE(Publish("BLUR", dest / "blur.html"));
        Files expected = c.expected;
        // BLUR's fixed set has no fxvelk.class and no scroll text.
        expected.insert({"blur.html", "fxblur.class", "fxshared.class"});
        EXPECT_EQ(FilesIn(dest), expected);
    }
    EXPECT_TRUE(desktop_.messages.empty());
}

// Image_3, set to "NO" or left empty for MOSAIC, ends the list, so c.jpg in Image_4 is never
// copied. Only MOSAIC also publishes its BackImage.
TEST_F(Publishing, ImageListsStopAtTheFirstEmptyOrNo) {
    for (std::string_view key : {"CFADE", "BOOKFLIP", "MOSAIC"}) {
        SCOPED_TRACE(std::string(key));
        ProvideStandard(key);
        Provide(key, {"a.jpg", "b.jpg", "c.jpg", "back.gif"});
        Set(key, "Image_1", "a.jpg");
        Set(key, "Image_2", "b.jpg");
        Set(key, "Image_3", key == "MOSAIC" ? "" : "NO");
        Set(key, "Image_4", "c.jpg");
        Set(key, "BackImage", "back.gif");
        const fs::path dest = site_ / std::string(key);
        fs::create_directories(dest);
        EXPECT_TRUE(Publish(key, dest / "p.html"));
        Files expected{"p.html", MainClassName(key), "fxvelk.class", "fxshared.class", "a.jpg",
                       "b.jpg"};
        if (key == "MOSAIC")
            expected.insert("back.gif");
        EXPECT_EQ(FilesIn(dest), expected);
    }
}

// Cube images are copied as named, so a value of "NO" is copied as a file called NO.
TEST_F(Publishing, CubeImagesAreCopiedWithoutAnyTest) {
    for (std::string_view key : {"CUBEMENU", "TMAPCUBE"}) {
        SCOPED_TRACE(std::string(key));
        ProvideStandard(key);
        Provide(key, {"1.gif", "NO", "3.gif", "4.gif", "5.gif", "6.gif"});
        const char* images[] = {"1.gif", "NO", "3.gif", "4.gif", "5.gif", "6.gif"};
        for (int n = 0; n < 6; ++n)
            Set(key, "Image_" + std::to_string(n + 1), images[n]);
        const fs::path dest = site_ / std::string(key);
        fs::create_directories(dest);
        EXPECT_TRUE(Publish(key, dest / "p.html"));
        EXPECT_EQ(FilesIn(dest), (Files{"p.html", MainClassName(key), "fxvelk.class",
                                        "fxshared.class", ScrollTextFileName(key), "1.gif", "NO",
                                        "3.gif", "4.gif", "5.gif", "6.gif"}));
    }
    EXPECT_TRUE(desktop_.messages.empty());

    // An empty one names no file: publishing stops there.
    Set("CUBEMENU", "Image_4", "");
    // An empty Image_4 fails after images 1 to 3. The images come before fxvelk.class,
    // fxshared.class and the scroll text, so none of those reach the folder.
    const fs::path dest = site_ / "empty";
    fs::create_directories(dest);
    EXPECT_FALSE(Publish("CUBEMENU", dest / "p.html"));
    ExpectCopyError();
    EXPECT_EQ(FilesIn(dest), (Files{"p.html", "fxcubemenu.class", "1.gif", "NO", "3.gif"}));
}

// Each case provides every candidate file and points all image keys at bump.gif, so only the
// tested setting decides whether its file is published.
TEST_F(Publishing, OptionalFilesFollowTheirSettings) {
    struct Case {
        const char* name;
        const char* key;
        const char* setting;
        const char* value;
        bool copied;  // the value's file lands in the site
    };
    const Case cases[] = {
        {"OverImageNo", "FIRE", "OverImage", "NO", false},
        {"OverImageEmpty", "FIRE", "OverImage", "", false},
        {"OverImageSet", "FIRE", "OverImage", "over.gif", true},
        {"BumpAltNo", "BUMP", "AltImageFile", "NO", false},
        {"BumpAltSet", "BUMP", "AltImageFile", "alt.gif", true},
        {"Velk3dTextureEmpty", "VELK3D", "Texture1", "", false},
        {"Velk3dTextureSet", "VELK3D", "Texture1", "tex.gif", true},
        // Backgrounds and the land map the markup names travel with the page.
        {"RotBackSet", "ROT", "BackImage", "over.gif", true},
        {"RotBackNo", "ROT", "BackImage", "NO", false},
        {"TmapcubeBackSet", "TMAPCUBE", "BackImage", "over.gif", true},
        {"CubemenuBackEmpty", "CUBEMENU", "BackImage", "", false},
        {"FlozoidsBackSet", "FLOZOIDS", "BackImage", "alt.gif", true},
        {"IfsfractBackSet", "IFSFRACT", "BackImage", "tex.gif", true},
        {"VoxelMapSet", "VOXEL", "ImageFile", "tex.gif", true},
        {"VoxelMapNo", "VOXEL", "ImageFile", "NO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProvideStandard(c.key);
        Provide(c.key, {"over.gif", "alt.gif", "tex.gif", "bump.gif", "fxvelk3ds0.class",
                        "fxvelk3ds1.class", "fxbox01.exc", "fxcone01.exc", "fxsphere01.exc",
                        "fxsphere02.exc"});
        Set(c.key, "ImageFile", "bump.gif");
        for (int face = 1; face <= 6; ++face)
            Set(c.key, "Image_" + std::to_string(face), "bump.gif");
        Set(c.key, c.setting, c.value);
        const fs::path dest = site_ / c.name;
        fs::create_directories(dest);
        EXPECT_TRUE(Publish(c.key, dest / "p.html"));
        if (c.copied) {
            EXPECT_TRUE(FilesIn(dest).count(c.value));
        } else {
            // The sum is zero only if none of the three candidate files landed.
            EXPECT_FALSE(FilesIn(dest).count("over.gif") + FilesIn(dest).count("alt.gif") +
                         FilesIn(dest).count("tex.gif"));
        }
    }
    EXPECT_TRUE(desktop_.messages.empty());
}

// LAKE's ImageFile is never set, so the copy after the page and class fails.
TEST_F(Publishing, EmptyFileSettingStopsAtThatCopy) {
    ProvideStandard("LAKE");
    fs::create_directories(site_);
    EXPECT_FALSE(Publish("LAKE", site_ / "lake.html"));
    ExpectCopyError();
    EXPECT_EQ(FilesIn(site_), (Files{"lake.html", "fxlake.class"}));
}

// Without preview.html the publish fails before anything, the page included, is written.
TEST_F(Publishing, MissingPreviewPageCopiesNothing) {
    ProvideStandard("FIRE");
    fs::remove(fs::path(Folder("FIRE")) / "preview.html");
    fs::create_directories(site_);
    EXPECT_FALSE(Publish("FIRE", site_ / "index.html"));
    ExpectCopyError();
    EXPECT_TRUE(FilesIn(site_).empty());
}

// The page lands in the applet folder itself; the folder's file set gains only mine.html.
TEST_F(Publishing, IntoTheAppletsOwnFolderOnlyThePageIsWritten) {
    ProvideStandard("LAKE");
    const Files before = FilesIn(Folder("LAKE"));
    // ImageFile is empty: the skipped copies cannot fail.
    EXPECT_TRUE(Publish("LAKE", fs::path(Folder("LAKE")) / "mine.html"));
    EXPECT_TRUE(desktop_.messages.empty());
    Files after = before;
    after.insert("mine.html");
    EXPECT_EQ(FilesIn(Folder("LAKE")), after);
    EXPECT_EQ(ReadFile(fs::path(Folder("LAKE")) / "mine.html"), kPreview);
}

// Values that climb out of the folder, are absolute, reach into a subfolder, or are "." or ".."
// are refused. This holds whether the site is elsewhere or the applet folder itself, and the page
// and class are copied before the refusal.
TEST_F(Publishing, FileSettingsOutsideTheAppletFolderAreRefused) {
    ProvideStandard("LAKE");
    WriteFile(fs::path(installDir_) / "Applet" / "secret.gif", "secret");
    WriteFile(fs::path(Folder("LAKE")) / "sub" / "x.gif", "x");
    const std::string absolute = (fs::path(installDir_) / "Applet" / "secret.gif").string();
    for (const std::string& value :
         {std::string("../secret.gif"), absolute, std::string("sub/x.gif"), std::string("."),
          std::string("..")}) {
        for (const bool sameFolder : {false, true}) {
            SCOPED_TRACE(value + (sameFolder ? " into the applet folder" : ""));
            desktop_.messages.clear();
            Set("LAKE", "ImageFile", value);
            const fs::path dest = sameFolder ? fs::path(Folder("LAKE")) : site_ / "refused";
            fs::create_directories(dest);
            EXPECT_FALSE(Publish("LAKE", dest / "lake.html"));
            ExpectCopyError();
            if (!sameFolder) {
                EXPECT_EQ(FilesIn(dest), (Files{"lake.html", "fxlake.class"}));
            }
        }
    }
    EXPECT_FALSE(fs::exists(site_ / "secret.gif"));
}

// A publish killed half-way leaves its temporary copy in the web folder; the
// next publish there removes it. Names that only look alike stay.
TEST_F(Publishing, NextPublishRemovesAKilledPublishsTemporaries) {
    ProvideStandard("FIRE");
    // The publish is expected to remove ".velkcopy-Ab12Cd", ".velkcopy-09zzQQ" and
    // "firescr.txt.js.tmp-x1Y2z3". The other four names stay.
    for (const char* name :
         {".velkcopy-Ab12Cd", ".velkcopy-09zzQQ", "firescr.txt.js.tmp-x1Y2z3", ".velkcopy-short",
          "keep.html", "keep.html.tmp-x1Y2z3", "keep.js.tmp-short"})
        WriteFile(site_ / name, "half a copy");
    EXPECT_TRUE(Publish("FIRE", site_ / "index.html"));
    Files expected = {"index.html",     "fxfire.class",         "fxvelk.class",
                      "fxshared.class", "firescr.txt",          ".velkcopy-short",
                      "keep.html",      "keep.html.tmp-x1Y2z3", "keep.js.tmp-short"};
    EXPECT_EQ(FilesIn(site_), expected);
}

// A copy that cannot be written whole (a full disk; a file size limit here,
// which binds root too) ends the publish with the message; the file it was
// to replace keeps its old contents and no temporary is left.
TEST_F(Publishing, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    // The 5000-byte class is larger than the 1000-byte limit set below, so its copy cannot be
    // written whole.
    ProvideStandard("FIRE");
    WriteFile(fs::path(Folder("FIRE")) / "fxfire.class", std::string(5000, 'c'));
    WriteFile(site_ / "fxfire.class", "an older version");
    // The result is packed into the returned number: 1 if the publish succeeded, plus 2 if the
    // message was not exactly the copy error, so 0 alone means the expected failure.
    const int status = test::RunWithFileSizeLimit(1000, [&] {
        const bool published = Publish("FIRE", site_ / "index.html");
        return (published ? 1 : 0) +
               (desktop_.messages.size() == 1 && desktop_.messages[0].text == "Error copying file"
                    ? 0
                    : 2);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(site_ / "fxfire.class"), "an older version");
    // Only the page is written before the class copy fails.
    EXPECT_EQ(FilesIn(site_), (Files{"index.html", "fxfire.class"}));
}

// When both folder texts are equal, CopyOneFile returns true at once, even for a missing file. The
// same folder spelt with "/." still leaves the file whole.
TEST(CopyOneFile, CopiesWholeFilesAndSkipsACopyOntoItself) {
    TempDir tmp;
    const fs::path from = tmp / "from";
    const fs::path to = tmp / "to";
    fs::create_directories(to);
    WriteFile(from / "a.gif", "new");
    WriteFile(to / "a.gif", "old");

    EXPECT_TRUE(CopyOneFile(from.string(), to.string(), "a.gif"));
    EXPECT_EQ(ReadFile(to / "a.gif"), "new");
    // Same text: nothing is even looked at.
    EXPECT_TRUE(CopyOneFile(from.string(), from.string(), "missing.gif"));
    // The same folder spelt differently: the copy must not destroy the file.
    EXPECT_TRUE(CopyOneFile(from.string(), (from / ".").string(), "a.gif"));
    EXPECT_EQ(ReadFile(from / "a.gif"), "new");

    EXPECT_FALSE(CopyOneFile(from.string(), to.string(), "missing.gif"));
    EXPECT_FALSE(CopyOneFile(from.string(), (tmp / "no-such-dir").string(), "a.gif"));
    EXPECT_FALSE(fs::exists(tmp / "no-such-dir"));
    // The empty name, ".", "..", and names with path parts fail between different folders; between
    // equal folder texts only the empty name succeeds.
    for (const char* name : {"", ".", "..", "../from/a.gif", "x/a.gif"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CopyOneFile(from.string(), to.string(), name));
        EXPECT_EQ(CopyOneFile(from.string(), from.string(), name), std::string_view(name).empty());
    }

    // A destination that cannot be replaced fails and leaves no temporary
    // file behind.
    fs::create_directories(to / "b.gif" / "inside");
    WriteFile(from / "b.gif", "b");
    // A directory standing where b.gif would go cannot be replaced, and the listing shows no
    // temporary left behind.
    EXPECT_FALSE(CopyOneFile(from.string(), to.string(), "b.gif"));
    EXPECT_EQ(FilesIn(to), (Files{"a.gif", "b.gif"}));
}

TEST_F(Publishing, SaveAllFilesAsksWhereAndPublishes) {
    ProvideStandard("FIRE");
    fs::create_directories(site_);

    // With no queued answer the scripted save dialog counts as cancelled, so nothing is copied,
    // but the dialog request is recorded.
    EXPECT_EQ(SaveAllFiles(settings_, desktop_, installDir_, "FIRE"), SaveAllResult::Cancelled);
    EXPECT_TRUE(FilesIn(site_).empty());
    EXPECT_TRUE(desktop_.messages.empty());
    ASSERT_EQ(desktop_.fileDialogs.size(), 1u);
    const FileDialogRequest& request = desktop_.fileDialogs[0];
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, "HTML Document (*.html)");
    EXPECT_EQ(request.filters[0].patterns, "*.html");
    EXPECT_EQ(request.defaultExtension, "html");
    EXPECT_TRUE(request.confirmOverwrite);

    desktop_.saveFiles.push_back((site_ / "fire.html").string());
    // The queued path answers the dialog, and the same five files as in the first FIRE test land
    // in the site.
    EXPECT_EQ(SaveAllFiles(settings_, desktop_, installDir_, "FIRE"), SaveAllResult::Copied);
    EXPECT_EQ(FilesIn(site_).size(), 5u);

    desktop_.saveFiles.push_back((site_ / "lake.html").string());
    // Nothing was provided for LAKE, so its publish fails with the copy error.
    EXPECT_EQ(SaveAllFiles(settings_, desktop_, installDir_, "LAKE"), SaveAllResult::Failed);
    ExpectCopyError();
}

TEST(CopyHtmlToClipboard, HandsOverTheTextExactly) {
    const std::string html = "<applet code=\"fxfire.class\">\r\n</applet>\r\n";
    ScriptedDesktop desktop;
    CopyHtmlToClipboard(desktop, html);
    EXPECT_EQ(desktop.clipboard, html);

    ScriptedDesktop busy;
    // When the clipboard cannot be used, the hand-over shows no message.
    busy.clipboardWorks = false;
    CopyHtmlToClipboard(busy, html);
    EXPECT_TRUE(busy.messages.empty());
}

}  // namespace
}  // namespace velk
