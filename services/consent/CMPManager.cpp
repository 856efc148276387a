#include "services/consent/CMPManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Time.h"
#include "services/consent/UMP.h"

namespace {
// A new launch runs the consent flow afresh.
void ForgetFlow() {
    CMPManager::Initialized = false;
    CMPManager::RequireCmp = false;
    CMPManager::Pause = false;
    CMPManager::Answer = ConsentAnswer::Unknown;
}
const bool kFlowReset = ProcessStatics::Register(&ForgetFlow);
}  // namespace

void CMPManager::Awake() { Instance = this; }

void CMPManager::Start() {
    StartCoroutine(PauseRoutine());
    GoogleCMP::UMP::ShowConsentForm(
        [ended = _continue](bool /*validated*/) {
            ended->store(true);
            Initialized = true;
        },
        ConsentRequestParameters{tagForUnderAgeOfConsent});
}

void CMPManager::OnDestroy() {
    if (m_holding) {
        Hold(false);
    }
}

Routine CMPManager::PauseRoutine() {
    co_await WaitUntil([] { return Pause.load(); });
    if (_continue->load()) {
        co_return;
    }
    Hold(true);
    // Captures only this: GCC 12 destroys a co_await's lambda temporary twice, captured shared state included.
    co_await WaitUntil([this] { return _continue->load(); });
    Hold(false);
}

void CMPManager::Hold(bool hold) {
    m_holding = hold;
    // Released to 1 whatever the scale was before: nothing else may stop the game during the launch.
    Time::SetTimeScale(hold ? 0.0f : 1.0f);
    AudioListener::SetPause(hold);
}
