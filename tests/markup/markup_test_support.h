#pragma once

#include <string>
#include <string_view>

#include "core/settings/settings_store.h"
#include "support/temp_dir.h"

namespace velk::test {

// "\n" line ends written as the markup's CR LF.
inline std::string Crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A settings file in its own folder, with the shared link settings set.
class MarkupSettings {
  public:
    // section holds key=value lines, one per line, for the applet's section.
    void Write(std::string_view key, std::string_view section) {
        std::string ini =
            "[Application]\n"
            "Dir=" +
            dir_.path().string() +
            "\n"
            "RegLink=http://www.example.com/\n"
            "RegNewFrame=YES\n"
            "RegFrameName=main\n";
        ini += "[" + std::string(key) + "]\n";
        ini += section;
        WriteFile(file(), ini);
    }
    std::filesystem::path file() const { return dir_ / "appletw.ini"; }
    const std::filesystem::path& dir() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace velk::test
