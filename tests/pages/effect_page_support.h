#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
};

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

}  // namespace velk::test
