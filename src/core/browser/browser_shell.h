#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velk {

// A top-level window of the desktop; 0 for none.
using WindowHandle = std::uintptr_t;

struct TopLevelWindow {
    WindowHandle handle = 0;
    bool hasParent = false;
    std::string title;
};

// What the browser launcher asks of the desktop shell besides DDE and the
// process start itself: the program for HTML documents and the windows of a
// browser it started.
class BrowserShell {
  public:
    virtual ~BrowserShell() = default;

    // The program the desktop opens the given HTML document with; nullopt
    // when no program is associated with HTML documents.
    virtual std::optional<std::string> FindHtmlProgram(const std::string& document) = 0;
    // The top-level windows of the browser process just started, once it
    // waits for input, in the order the desktop lists them.
    virtual std::vector<TopLevelWindow> StartedBrowserWindows() = 0;
    // Shows window normally and puts it on top, neither moved nor resized.
    virtual void ShowOnTop(WindowHandle window) = 0;
};

// This desktop's shell: HTML documents go to xdg-open, which hands them to
// the user's browser. The started process is not the browser itself and
// windows cannot be looked up by process, so no browser window is known.
class XdgBrowserShell : public BrowserShell {
  public:
    std::optional<std::string> FindHtmlProgram(const std::string&) override {
        return std::string("xdg-open");
    }
    std::vector<TopLevelWindow> StartedBrowserWindows() override { return {}; }
    void ShowOnTop(WindowHandle) override {}
};

}  // namespace velk
