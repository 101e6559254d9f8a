/*
 * Fakes a DDE client. Connect succeeds only for services in running, and the conversation numbers
 * it hands out count up from 7. Request succeeds only while that conversation is open and its
 * service still runs. Every call appends a line to log.
 */
#include "support/scripted_browser.h"

namespace velk::test {

DdeInstance ScriptedDdeClient::Initialize() {
    log.push_back("Initialize");
    // A failed Initialize returns instance 0; otherwise instances count up from 1, 2 and so on.
    return initializeFails ? 0 : nextInstance_++;
}

DdeConversation ScriptedDdeClient::Connect(DdeInstance, std::string_view service,
                                           std::string_view topic) {
    log.push_back("Connect " + std::string(service) + " " + std::string(topic));
    if (!running.count(std::string(service)))
        return 0;
    const DdeConversation conversation = nextConversation_++;
    conversations_[conversation] = std::string(service);
    return conversation;
}

bool ScriptedDdeClient::Request(DdeInstance, DdeConversation conversation, std::string_view item,
                                int timeoutMs) {
    log.push_back("Request " + std::to_string(conversation) + " " + std::string(item));
    timeouts.push_back(timeoutMs);
    const auto it = conversations_.find(conversation);
    // Removing a service from running after Connect makes its later requests fail.
    return it != conversations_.end() && running.count(it->second) > 0;
}

void ScriptedDdeClient::Disconnect(DdeConversation conversation) {
    log.push_back("Disconnect " + std::to_string(conversation));
    // Requests on a disconnected conversation fail afterwards.
    conversations_.erase(conversation);
}

void ScriptedDdeClient::Uninitialize(DdeInstance instance) {
    log.push_back("Uninitialize " + std::to_string(instance));
}

}  // namespace velk::test
