#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/browser/browser_shell.h"
#include "core/browser/dde_client.h"

namespace velk::test {

// A DDE world for the browser launcher: the browsers in `running` answer
// connections on their service and requests on their conversations. Every
// call is logged as one line ("Initialize", "Connect NETSCAPE WWW_OpenURL",
// "Request 7 <item>", "Disconnect 7", "Uninitialize 1").
class ScriptedDdeClient : public DdeClient {
  public:
    DdeInstance Initialize() override;
    DdeConversation Connect(DdeInstance instance, std::string_view service,
                            std::string_view topic) override;
    bool Request(DdeInstance instance, DdeConversation conversation, std::string_view item,
                 int timeoutMs) override;
    void Disconnect(DdeConversation conversation) override;
    void Uninitialize(DdeInstance instance) override;

    std::set<std::string> running;  // services of running browsers
    bool initializeFails = false;

    std::vector<std::string> log;
    std::vector<int> timeouts;

  private:
    DdeInstance nextInstance_ = 1;
    DdeConversation nextConversation_ = 7;
    std::map<DdeConversation, std::string> conversations_;
};

// The shell for the launcher: the HTML program to report and the windows a
// started browser shows; records which windows were raised.
class ScriptedBrowserShell : public BrowserShell {
  public:
    std::optional<std::string> FindHtmlProgram(const std::string& document) override {
        documents.push_back(document);
        return htmlProgram;
    }
    std::vector<TopLevelWindow> StartedBrowserWindows() override { return windows; }
    void ShowOnTop(WindowHandle window) override { raised.push_back(window); }

    std::optional<std::string> htmlProgram = std::string("xdg-open");
    std::vector<TopLevelWindow> windows;

    std::vector<std::string> documents;
    std::vector<WindowHandle> raised;
};

}  // namespace velk::test
