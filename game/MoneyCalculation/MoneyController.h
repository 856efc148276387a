#pragma once
// One wallet of one currency in a scene: its total, the amount earned but not yet paid, and the multiplier.
// Every change raises UpdateSaveMoney so the saver writes the total at once.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MoneyUIView;

class MoneyController : public Component {
public:
    // From the scene.
    Ref<MoneyUIView> m_view;
    double m_moneyMultiplier = 0;  // a multiplier of 0 earns nothing

    double m_currentPotentialMoney = 0;
    double m_totalMoney = 0;  // loaded by the saver at scene start

    // Raised on every change of the total or of the potential amount.
    Event<MoneyController*> UpdateSaveMoney;
    // Raised when a purchase is refused.
    Event<> OnPurchaseFailure;

    // The amount earned before the multiplier; nothing for a plain wallet.
    virtual double CalculateBaseMoney() { return 0; }

    // Recomputes the potential amount; raises the change event only when it differs.
    void CalculatePotentialMoney();
    void SetPotentialMoney(double amount);
    // Pays the potential amount into the total.
    void AddPotentialMoney(bool setGraphic) { AddToTotalMoney(m_currentPotentialMoney, setGraphic); }
    void ResetPotentialMoney() { SetPotentialMoney(0); }
    // money may be negative.
    void AddToTotalMoney(double money, bool setGraphic);
    // Shows an amount in the total label without touching the total.
    void UpdateView(double amount);
    void SetMultiplier(double multiplier);
    void ChangeMultiplier(double difference) { SetMultiplier(m_moneyMultiplier + difference); }
    // A price up to the total is paid; a higher one is refused with OnPurchaseFailure. A negative or
    // non-numeric price is refused without it.
    bool AttemptPurchase(double price);
};
