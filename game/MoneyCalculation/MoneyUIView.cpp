/*
 * Turns amounts into short label text and writes it to a wallet's labels. Below 1000 the number is
 * formatted as it is; from 1000 GetNumberAroundString gives a scaled value and sets the index of
 * its suffix in Utils::suffixes. A missing label is skipped.
 */
#include "game/MoneyCalculation/MoneyUIView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "utilities/Utils.h"

#include <cmath>

namespace {
// The single-precision 0.1 the fraction is compared with, widened: 0.10000000149011612.
constexpr double kFractionShown = static_cast<double>(0.1f);

// Truncating first leaves the formatter nothing to round up: 999.9 gives 999, not 1000.
std::string IntegerPart(double value) { return Utils::FormatFixed(std::trunc(value), 0); }

// 2.1 minus 2 is about 0.1000000000000001, below the constant, so 2.1 shows as 2 while 2.2 keeps
// its decimal.
bool ShowsFraction(double value) { return value - std::trunc(value) > kFractionShown; }
}  // namespace

std::string MoneyUIView::ShortText(double amount, bool formatInt) {
    if (amount < 1000) {
        return !formatInt && ShowsFraction(amount) ? Utils::FormatFixed(amount, 1) : IntegerPart(amount);
    }
    int suffix = 0;
    const double value = Utils::GetNumberAroundString(amount, suffix);
    const std::string_view name = Utils::suffixes[static_cast<size_t>(suffix)];
    return (ShowsFraction(value) ? Utils::FormatFixed(value, 1) : IntegerPart(value)) + std::string(name);
}

std::string MoneyUIView::TotalText(double amount) {
    if (amount < 1000) {
        return IntegerPart(amount);
    }
    int suffix = 0;
    const double value = Utils::GetNumberAroundString(amount, suffix);
    return Utils::FormatFixed(value, 1) + std::string(Utils::suffixes[static_cast<size_t>(suffix)]);
}

void MoneyUIView::UpdateMoney(double amount, Text* label, bool formatInt) {
    if (label) {
        label->SetText(ShortText(amount, formatInt));
    }
}

void MoneyUIView::UpdateMoney(double amount, Text* label) {
    if (label) {
        label->SetText(TotalText(amount));
    }
}

// At 0 or less the old text stays in the label; the next positive amount overwrites it.
void MoneyUIView::OnUpdateJumpMoney(double amount) {
    GameObject* holder = m_jumpCoinObject.get();
    if (amount <= 0) {
        if (holder && holder->activeSelf()) {
            holder->SetActive(false);
        }
        return;
    }
    if (holder && !holder->activeSelf()) {
        holder->SetActive(true);
    }
    UpdateMoney(amount, m_jumpCoinTxt.get(), true);
}

void MoneyUIView::OnUpdateMultiplier(double multiplier) {
    if (Text* label = m_multiplierTxt.get()) {
        label->SetText("x" + Utils::FormatFixed(multiplier, 1));
    }
}
