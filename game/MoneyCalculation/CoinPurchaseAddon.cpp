/*
 * Connects three wallets to three handlers at Awake. When AttemptPurchase refuses a price above
 * the total, the wallet's OnPurchaseFailure event runs the matching handler, which shows a notice
 * and, for coins and gems, opens an offer.
 */
#include "game/MoneyCalculation/CoinPurchaseAddon.h"

#include "game/MoneyCalculation/MoneyController.h"
#include "utilities/UI/UINotify.h"

namespace {
// A wallet missing from the scene is skipped. The lambda holds the addon by reference, and the
// addon is also passed as the listener's owner.
void Listen(MoneyController* wallet, CoinPurchaseAddon& addon, void (CoinPurchaseAddon::*handler)()) {
    if (wallet) {
        wallet->OnPurchaseFailure.AddListener(addon, [&addon, handler] { (addon.*handler)(); });
    }
}

UINotify* Notices() { return UINotify::Instance.get(); }
}  // namespace

void CoinPurchaseAddon::Awake() {
    Listen(m_coin.get(), *this, &CoinPurchaseAddon::OnCoinFailure);
    Listen(m_gem.get(), *this, &CoinPurchaseAddon::OnGemFailure);
    Listen(m_cup.get(), *this, &CoinPurchaseAddon::OnCupFailure);
}

void CoinPurchaseAddon::OnCoinFailure() {
    if (UINotify* notify = Notices()) {
        notify->NotifyMoney();
    }
    // Independent of the notice: the offer opens even without a UINotify, and an unset callback is
    // skipped because calling an empty std::function throws.
    if (m_openFreeOffer) {
        m_openFreeOffer(kCoinOffer);
    }
}

void CoinPurchaseAddon::OnGemFailure() {
    if (UINotify* notify = Notices()) {
        notify->NotifyGem();
    }
    if (m_openFreeOffer) {
        m_openFreeOffer(kGemOffer);
    }
}

void CoinPurchaseAddon::OnCupFailure() {
    if (UINotify* notify = Notices()) {
        notify->NotifyCup();
    }
}
