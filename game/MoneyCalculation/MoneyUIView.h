#pragma once
// The labels of one wallet (potential amount, total, multiplier) and the short-number text rules that every
// price and amount label uses.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

class MoneyUIView : public Component {
public:
    // From the scene.
    Ref<Text> m_jumpCoinTxt;
    Ref<Text> m_totalCoinTxt;
    Ref<Text> m_multiplierTxt;
    Ref<GameObject> m_jumpCoinObject;  // shown only while the potential amount is above 0

    // Prices and amounts: below 1000 one decimal when the fraction is above 0.1 (and formatInt is false), else
    // the integer part; from 1000 the value over its thousands suffix, one decimal when its fraction is above 0.1.
    static std::string ShortText(double amount, bool formatInt);
    // Wallet totals: the integer part below 1000, else always one decimal and the suffix ("2.0K").
    static std::string TotalText(double amount);
    static void UpdateMoney(double amount, Text* label, bool formatInt);
    static void UpdateMoney(double amount, Text* label);

    void OnUpdateJumpMoney(double amount);
    void OnUpdateTotalMoney(double amount) { UpdateMoney(amount, m_totalCoinTxt.get()); }
    void OnUpdateMultiplier(double multiplier);
};
