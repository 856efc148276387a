#pragma once
// The auto-climb button of a minigame scene: shown only while climbing, unlocked by one rewarded ad, then a free
// toggle for the rest of the scene. Its states are handed over by the mode's injector while the scene is
// created; the button reads them no earlier than before its first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/States/IAutoClimb.h"
#include "game/States/IStateChangeEvents.h"
#include "game/States/StateRef.h"

class ButtonEffectLogic;
class GameObject;

class AutoClimbButton : public Component {
public:
    static constexpr const char* kRewardEvent = "rw_climb_auto";

    // From the scene.
    Ref<ButtonEffectLogic> m_autoClimbButton;
    Ref<GameObject> m_hasNotClimbed;
    Ref<GameObject> m_climbed;
    Ref<GameObject> m_adIcon;
    // From the mode's injector.
    StateRef<IAutoClimb> m_autoState;
    StateRef<IStateChangeEvents> m_state;

    // Listens to the climb and hides the button until a climb starts, unless the scene starts in one.
    void Start() override;

    void OnStateChanged(bool state);
    void SetAutoClimbState(bool state);
    void WatchAdAndActivate();
    void SwitchAutoClimbState();

    bool autoClimbState() const { return m_autoClimbState; }
    // True once an ad has been watched: taps toggle without one.
    bool unlocked() const { return m_unlocked; }

private:
    void OnAdWatched();
    bool ClimbIsCurrent() const;

    bool m_autoClimbState = false;
    bool m_unlocked = false;
};
