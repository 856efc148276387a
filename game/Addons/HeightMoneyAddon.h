#pragma once
// Turns the player's height into the coin wallet's potential amount while a climb state runs; the truss and
// the slope climbs each have their own add-on on this.

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/MoneyCalculation/HeightMoneyController.h"

#include <fmt/format.h>

template <class TClimb>
class HeightMoneyAddon : public Component {
public:
    // From the scene.
    Ref<TClimb> m_climbState;

    // Same object.
    Ref<HeightMoneyController> m_heightMoneyController;
    // The last height passed to the wallet.
    float m_currentHeight = 0.0f;
    // Whether the climb is current, as its last state-change event said.
    bool m_isClimbing = false;

    void Awake() override {
        m_heightMoneyController = GetComponent<HeightMoneyController>();
        TClimb* climb = m_climbState.get();
        if (!climb || !m_heightMoneyController) {
            Debug::LogError(fmt::format("{}: no coin wallet on its object or no climb state set", AddonName()));
            return;
        }
        climb->OnStateChanged().AddListener(*this, [this](bool isClimbing) { OnClimbStateSwitched(isClimbing); });
    }

    void Update() override {
        if (m_isClimbing) {
            SetCurrentHeight();
        }
    }

    void OnClimbStateSwitched(bool isClimbing) {
        m_isClimbing = isClimbing;
        SetCurrentHeight();
    }

protected:
    // The add-on's own name, for its log lines.
    virtual const char* AddonName() const = 0;

private:
    // Pushes the height only when it changed, so a still frame raises no save and no label update.
    void SetCurrentHeight() {
        const TClimb* climb = m_climbState.get();
        const ICharacterMotor* motor = climb ? climb->Motor() : nullptr;
        HeightMoneyController* wallet = m_heightMoneyController.get();
        if (!motor || !wallet) {
            return;
        }
        const float height = motor->TransientPosition.y;
        if (height == m_currentHeight) {
            return;
        }
        m_currentHeight = height;
        wallet->m_currentHeight = height;
        wallet->CalculatePotentialMoney();
    }
};
