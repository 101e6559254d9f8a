#pragma once

#include <cstdint>
#include <string_view>

namespace velk {

// A DDE client instance; 0 while DDE is not initialised.
using DdeInstance = std::uint32_t;
// A conversation with a DDE server; 0 for none.
using DdeConversation = std::uintptr_t;

// The DDE client services the browser launcher talks to a running browser
// through. Kept apart from the desktop so the launcher's conversation logic
// can be driven by a script.
class DdeClient {
  public:
    virtual ~DdeClient() = default;

    // Starts a client-only instance that skips all notifications; 0 when DDE
    // cannot be had.
    virtual DdeInstance Initialize() = 0;
    // Connects to a server of service on topic; 0 when none answers.
    virtual DdeConversation Connect(DdeInstance instance, std::string_view service,
                                    std::string_view topic) = 0;
    // A request transaction for item in plain-text format, waiting at most
    // timeoutMs; true when the server returned data.
    virtual bool Request(DdeInstance instance, DdeConversation conversation, std::string_view item,
                         int timeoutMs) = 0;
    virtual void Disconnect(DdeConversation conversation) = 0;
    virtual void Uninitialize(DdeInstance instance) = 0;
};

// This desktop's DDE client: DDE itself can be started, but no browser offers
// a DDE service, so every connection fails and launches start a process.
class NullDdeClient : public DdeClient {
  public:
    DdeInstance Initialize() override { return 1; }
    DdeConversation Connect(DdeInstance, std::string_view, std::string_view) override { return 0; }
    bool Request(DdeInstance, DdeConversation, std::string_view, int) override { return false; }
    void Disconnect(DdeConversation) override {}
    void Uninitialize(DdeInstance) override {}
};

}  // namespace velk
