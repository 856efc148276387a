/*
 * Answers fetches with the outcome stored last, values or a failure reason, and delivers the work
 * through the scripted callbacks.
 */
#include "platform/remoteconfig/ScriptedRemoteConfig.h"

#include "platform/remoteconfig/RemoteConfigFile.h"

ScriptedRemoteConfig::ScriptedRemoteConfig() {
    m_callbacks.SetRoute(CallbackRoute{CallbackThreadKind::MainThread, 0.0});
}

void ScriptedRemoteConfig::SetValues(RemoteValues values) { m_next = std::move(values); }

void ScriptedRemoteConfig::SetJson(const std::string& text) {
    m_next = RemoteConfigFile::Parse(text, "scripted configuration");
}

void ScriptedRemoteConfig::SetFailure(std::string reason) { m_next = std::move(reason); }

FetchOutcome ScriptedRemoteConfig::Fetch() {
    ++m_fetches;
    // Returned as a copy, so the same outcome keeps answering later fetches until a setter
    // replaces it.
    return m_next;
}

void ScriptedRemoteConfig::Schedule(std::function<void()> work) { m_callbacks.Deliver(std::move(work)); }
