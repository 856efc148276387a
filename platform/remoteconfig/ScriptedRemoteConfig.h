#pragma once
// Remote configuration for tests: the fetched values or the failure, and when the answer comes,
// are the test's choice (by default on the main thread in the next frame).

#include "platform/common/ScriptedCallbacks.h"
#include "platform/remoteconfig/RemoteConfigBase.h"

class ScriptedRemoteConfig : public RemoteConfigBase {
public:
    ScriptedRemoteConfig();

    ScriptedCallbacks& callbacks() { return m_callbacks; }
    void SetValues(RemoteValues values);
    // A JSON text as the desktop file would hold it; a malformed one makes the fetch fail.
    void SetJson(const std::string& text);
    void SetFailure(std::string reason);
    int fetchCount() const { return m_fetches; }

protected:
    FetchOutcome Fetch() override;
    void Schedule(std::function<void()> work) override;

private:
    FetchOutcome m_next = std::string("no answer scripted");
    int m_fetches = 0;
    ScriptedCallbacks m_callbacks{"scripted-remote-config"};
};
