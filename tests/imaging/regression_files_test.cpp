/*
 * Runs every file in the imaging data folder through ReadImageSize and GetJPEGSize and compares
 * each result with its line in expected.txt. Each manifest line gives a file name and "ok" or
 * another word; ok lines add extension, width and height. Standard error is silenced for the whole
 * run, and the file count must match the manifest.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/imaging/image_size.h"
#include "support/scripted_desktop.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The small files kept in tests/data/imaging (crafted cases and inputs the
// fuzzer found) with the answer each must get; the fuzz corpus starts here.
const fs::path kFolder = fs::path(VELK_TEST_DATA_DIR) / "imaging";

// The defaults match a failed read: not ok, with an empty extension.
struct Expected {
    bool ok = false;
    std::string extension;
    int width = 0;
    int height = 0;
};

// Fields are split on whitespace, so names can't hold blanks; any word but "ok" means failure, and
// a repeated name keeps its last line. A missing manifest gives an empty map.
std::map<std::string, Expected> ReadManifest() {
    std::map<std::string, Expected> manifest;
    std::ifstream in(kFolder / "expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, result;
        Expected expected;
        fields >> name >> result;
        expected.ok = result == "ok";
        if (expected.ok)
            fields >> expected.extension >> expected.width >> expected.height;
        manifest[name] = expected;
    }
    return manifest;
}

TEST(RegressionFiles, EveryFileGetsItsKnownAnswer) {
    const auto manifest = ReadManifest();
    ASSERT_FALSE(manifest.empty());
    std::ostringstream diagnostics;
    // Restores std::cerr when the test ends, even when an ASSERT returns early.
    struct Silence {
        std::streambuf* old;
        ~Silence() { std::cerr.rdbuf(old); }
    } silence{std::cerr.rdbuf(diagnostics.rdbuf())};
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        const std::string name = entry.path().filename().string();
        if (name == "expected.txt")
            continue;
        SCOPED_TRACE(name);
        ++files;
        const auto found = manifest.find(name);
        ASSERT_NE(found, manifest.end()) << "add the file to expected.txt";
        const Expected& expected = found->second;

        test::ScriptedDesktop desktop;
        std::string extension;
        int width = -1;
        int height = -1;
        EXPECT_EQ(ReadImageSize(desktop, entry.path().string(), extension, width, height),
                  expected.ok);
        EXPECT_EQ(extension, expected.extension);
        if (expected.ok) {
            EXPECT_EQ(width, expected.width);
            EXPECT_EQ(height, expected.height);
        }

        int jpegWidth = -1;
        int jpegHeight = -1;
        // Only ok files with the JPEG extension expect 0; GIFs and failures expect 1.
        const bool jpeg = expected.ok && expected.extension == kJpegExtension;
        EXPECT_EQ(GetJPEGSize(entry.path().c_str(), &jpegWidth, &jpegHeight), jpeg ? 0 : 1);
        if (jpeg) {
            EXPECT_EQ(jpegWidth, expected.width);
            EXPECT_EQ(jpegHeight, expected.height);
        }
    }
    // Each file was found in the map, whose names are unique, so equal counts mean no manifest
    // name lacks a file.
    EXPECT_EQ(files, static_cast<int>(manifest.size())) << "expected.txt names a missing file";
}

}  // namespace
}  // namespace velk
