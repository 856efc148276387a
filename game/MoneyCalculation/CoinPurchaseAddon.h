#pragma once
// Turns refused purchases into notices: lacking coins or gems also opens the free-rewards offer of that
// currency; lacking cups only tells the player where cups come from.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

class MoneyController;

class CoinPurchaseAddon : public Component {
public:
    static constexpr int kCoinOffer = 0;
    static constexpr int kGemOffer = 1;

    // From the scene.
    Ref<MoneyController> m_coin;
    Ref<MoneyController> m_gem;
    Ref<MoneyController> m_cup;
    // Sets up the free-rewards popup on an offer (kCoinOffer, kGemOffer) and shows it; wired by the popup's scene.
    std::function<void(int offer)> m_openFreeOffer;

    void Awake() override;

private:
    void OnCoinFailure();
    void OnGemFailure();
    void OnCupFailure();
};
