#pragma once

#include <cctype>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/ini_document.h"
#include "pages/page_fixture.h"

namespace velk::test {

// The smallest files the image reader sizes: a GIF screen descriptor, or a
// JPEG start-of-frame right after the start of image.
inline std::string GifBytes(int width, int height) {
    std::string bytes = "GIF89a";
    for (int v : {width & 255, width >> 8, height & 255, height >> 8, 0xF7, 0, 0})
        bytes += static_cast<char>(v);
    return bytes;
}
inline std::string JpegBytes(int width, int height) {
    std::string bytes;
    for (int v : {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, height >> 8, height & 255, width >> 8,
                  width & 255, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9})
        bytes += static_cast<char>(v);
    return bytes;
}

// One row of a page's checks: values set on the shipped page, then the
// refusal ("" passes) and the control that gets the focus.
struct CheckCase {
    const char* name;
    PageKind kind;
    const char* key;
    std::vector<std::pair<const char*, const char*>> values;
    const char* message;
    const char* focus;
};

// One control's fixed looks: caption (nullptr: not checked), tooltip and
// input limit.
struct LayoutCase {
    PageKind kind;
    const char* key;
    const char* control;
    const char* caption;
    const char* tooltip;
    int maxLength;
};

// The keys of the applet's defaults section in its settings file, in their
// order.
inline std::vector<std::string> DefaultKeysOf(std::string_view key) {
    std::string name(key);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::istringstream lines(
        ReadFile(std::filesystem::path(VELK_SOURCE_DATA_DIR) / "settings" / (name + ".ini")));
    std::vector<std::string> keys;
    std::string line;
    bool inDefaults = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("["))
            inDefaults = line == "[" + std::string(key) + "_DEF]";
        else if (inDefaults && line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

// An applet page on the shipped settings, with pictures made on demand.
class EffectPageFixture : public PageFixture {
  protected:
    EffectPageFixture() { InstallShippedData(); }

    // Lists by item, check boxes by "YES"/"NO", boxes as typed.
    void Set(std::string_view name, std::string_view value) {
        const Control& control = C(name);
        if (control.kind == ControlKind::DropDown && !control.editable) {
            Choose(name, value);
        } else if (control.kind == ControlKind::CheckBox) {
            Tick(name, value == "YES");
        } else {
            Type(name, value);
        }
    }

    // A picture outside the applet folders; its path.
    std::string Picture(std::string_view name, int width, int height) {
        const auto folder = dir / "pictures";
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        const bool gif = path.extension() == ".gif";
        WriteFile(path, gif ? GifBytes(width, height) : JpegBytes(width, height));
        return path.string();
    }
    // A picture already in the applet folder of key.
    void AppletPicture(std::string_view key, std::string_view name, int width, int height) {
        WriteFile(std::filesystem::path(AppletFolder(installDir, key)) / name,
                  JpegBytes(width, height));
    }
    bool InAppletFolder(std::string_view key, std::string_view name) const {
        return std::filesystem::exists(std::filesystem::path(AppletFolder(installDir, key)) / name);
    }

    // The next open-file dialog answers path; then the button is pressed.
    void Pick(std::string_view button, const std::string& path) {
        desktop.openFiles.push_back(path);
        desktop.messages.clear();
        Click(button);
    }
    // The one message shown since the last Pick ("" when none).
    std::string Shown() const {
        return desktop.messages.empty() ? std::string() : desktop.messages.back().text;
    }
    std::string Size() { return C("width").text + "x" + C("height").text; }

    // Each case on a freshly opened page: its values set, then the refusal
    // and, when one is named, the control that gets the focus.
    void ExpectChecks(std::span<const CheckCase> cases) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.name);
            Open(c.kind, c.key);
            for (const auto& [name, value] : c.values)
                Set(name, value);
            EXPECT_EQ(Refusal(), c.message);
            if (*c.focus) {
                EXPECT_EQ(Focus(), IdOf(c.focus));
            }
        }
    }

    // Each control as the page builds it, before any value is loaded.
    void ExpectLayout(std::span<const LayoutCase> cases) {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + c.control);
            Open(c.kind, c.key, false);
            if (c.caption) {
                EXPECT_EQ(C(c.control).caption, c.caption);
            }
            EXPECT_EQ(C(c.control).tooltip, c.tooltip);
            EXPECT_EQ(C(c.control).maxLength, c.maxLength);
        }
    }

    // Each applet's section ships as a copy of its defaults section, and
    // saving every page from the defaults writes back the same values.
    void ExpectSectionsStartAsCopiesAndSurviveASave(std::span<const std::string_view> applets) {
        const IniDocument shipped = IniDocument::Parse(
            ReadFile(std::filesystem::path(VELK_STAGED_DATA_DIR) / "appletw.ini"));
        for (std::string_view key : applets) {
            SCOPED_TRACE(key);
            const std::string defaults = std::string(key) + "_DEF";
            const std::vector<std::string> keys = DefaultKeysOf(key);
            ASSERT_GT(keys.size(), 10u);
            for (const std::string& name : keys)
                EXPECT_EQ(shipped.Find(key, name), shipped.Find(defaults, name)) << name;
            SaveSequenceFromDefaults(key);
            const IniDocument saved = IniDocument::Parse(ReadFile(dir / "appletw.ini"));
            for (const std::string& name : keys)
                EXPECT_EQ(saved.Find(key, name), shipped.Find(defaults, name)) << name;
        }
    }
};

}  // namespace velk::test
