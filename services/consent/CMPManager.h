#pragma once
// Runs the consent flow at launch, holds game time and audio while the consent form is up, and keeps the
// flags the other app services wait for.
//
// The flags are written from the consent service's callbacks, which may come on its own thread, and polled
// on the main thread: hence atomics.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/consent/ConsentAnswer.h"

#include <atomic>
#include <memory>

class CMPManager : public Component {
public:
    // The component, set at its creation (a later one replaces it).
    static inline Ref<CMPManager> Instance;
    // The privacy-options form is required (the settings popup then offers it); from the launch's update.
    static inline std::atomic<bool> RequireCmp{false};
    // The consent flow has ended, with any outcome.
    static inline std::atomic<bool> Initialized{false};
    // A consent form is about to show, or none is needed.
    static inline std::atomic<bool> Pause{false};
    // The player's answer, set when the flow ends and again when the privacy-options form changes it.
    // The flow's own success is not this: it also succeeds when no form was needed.
    static inline std::atomic<ConsentAnswer> Answer{ConsentAnswer::Unknown};

    // Tags the player as under the age of consent in the consent request; a setting of the scene.
    bool tagForUnderAgeOfConsent = false;

    void Awake() override;
    void Start() override;
    // Going away mid-form must not leave the game frozen and silent.
    void OnDestroy() override;

    // The flow has ended (the same moment as Initialized).
    bool flowEnded() const { return _continue->load(); }

private:
    Routine PauseRoutine();
    void Hold(bool hold);

    // Shared with the flow's callback, which may outlive this component.
    const std::shared_ptr<std::atomic<bool>> _continue = std::make_shared<std::atomic<bool>>(false);
    bool m_holding = false;
};
