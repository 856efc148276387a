#pragma once
// Loads the scene's three wallet totals from the preferences store and writes a wallet's total on each of its
// changes.
//
// It loads as the scene wakes (it wakes before the other components of its scene) and only then starts listening,
// so a change raised earlier can never write a not-yet-loaded total over the stored one; such an early change is
// kept, added onto the stored total. A wallet linked only after the saver woke is loaded before the first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/MoneyCalculation/IMinigameId.h"

class MoneyController;
class HeightMoneyController;

class MoneySaveControl : public Component, public IMinigameId {
public:
    // From the scene.
    Ref<MoneyController> m_cupMoney;
    Ref<HeightMoneyController> m_coinMoney;
    Ref<MoneyController> m_gemMoney;

    int MinigameId() const override { return _minigameId; }
    void SetMinigameId(int id) override { _minigameId = id; }

    int ExecutionOrder() const override { return -1000; }
    void Awake() override { LoadWallets(); }
    void Start() override { LoadWallets(); }

private:
    using Saver = void (*)(double);
    using Loader = double (*)();
    struct Slot {
        Ref<MoneyController> loaded;  // the wallet this slot loaded and listens to
        double stored = 0;            // the total last written, so an unchanged total is not written again
    };
    void LoadWallets();
    void LoadAndListen(Slot& slot, MoneyController* wallet, Loader load, Saver save);

    int _minigameId = 0;
    Slot m_cupSlot;
    Slot m_coinSlot;
    Slot m_gemSlot;
};
