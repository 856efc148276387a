#pragma once
// The first-egg tutorial of a minigame: once a run ends with enough coins for an egg, a guide line leads to the
// first egg stand; walking into that stand ends the tutorial for good (stored per minigame).
//
// The state whose end it waits for is handed over by the mode's injector while the scene is created, and read no
// earlier than before its first frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/States/IStateChangeEvents.h"
#include "game/States/StateRef.h"

class EggPurchasableZone;
class GuideLine;
class MoneyController;
class Transform;

class EggTutorialObject : public Component {
public:
    static constexpr double kCoinsNeeded = 200;

    StateRef<IStateChangeEvents> m_state;
    // From the scene.
    Ref<MoneyController> m_coins;
    Ref<EggPurchasableZone> m_firstEgg;
    Ref<GuideLine> m_guideLine;
    Ref<Transform> m_target1;
    Ref<Transform> m_target2;

    void Start() override;

    // The state was entered (true) or left (false).
    void CheckEnableGuideLine(bool b);
    void OnFirstEggPurchased(int id);

    bool tutorialOn() const { return m_tutorialOn; }

private:
    bool m_tutorialOn = false;
    ListenerToken m_stateToken = 0;
    ListenerToken m_eggToken = 0;
};
