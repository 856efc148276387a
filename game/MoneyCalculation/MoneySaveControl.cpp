#include "game/MoneyCalculation/MoneySaveControl.h"

#include "game/Data/IdleGameBase_PrefData.h"
#include "game/MoneyCalculation/HeightMoneyController.h"

void MoneySaveControl::LoadWallets() {
    LoadAndListen(m_cupSlot, m_cupMoney.get(), &IdleGameBase_PrefData::GetCups, &IdleGameBase_PrefData::SaveCups);
    LoadAndListen(m_coinSlot, m_coinMoney.get(), &IdleGameBase_PrefData::GetCoins, &IdleGameBase_PrefData::SaveCoin);
    LoadAndListen(m_gemSlot, m_gemMoney.get(), &IdleGameBase_PrefData::GetGems, &IdleGameBase_PrefData::SaveGems);
}

void MoneySaveControl::LoadAndListen(Slot& slot, MoneyController* wallet, Loader load, Saver save) {
    if (!wallet || slot.loaded) {
        return;
    }
    slot.loaded = wallet;
    // A wallet starts at 0, so whatever it holds now was earned before the load.
    const double earlyChange = wallet->m_totalMoney;
    wallet->m_totalMoney = load() + earlyChange;
    if (earlyChange != 0) {
        save(wallet->m_totalMoney);
    }
    slot.stored = wallet->m_totalMoney;
    wallet->UpdateView(wallet->m_totalMoney);
    // Each handler writes its own wallet's total, whatever wallet the event names. The event also comes with
    // every change of the potential amount (each frame of a climb): only a changed total is written.
    wallet->UpdateSaveMoney.AddListener(*this, [own = Ref<MoneyController>(wallet), save, &slot](MoneyController*) {
        if (own && own->m_totalMoney != slot.stored) {
            slot.stored = own->m_totalMoney;
            save(own->m_totalMoney);
        }
    });
}
