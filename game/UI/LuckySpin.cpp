/*
 * Draws a reward slot first, then turns the wheel to it and pays when the turn ends. A stored spin
 * enters through AttemptSpin and an ad spin through AdSpin; both meet in StartSpin, which fixes
 * m_selected and m_targetAngle before anything moves. DeliverReward closes the turn, called by the
 * tween's end, by OnDisable, or directly when there is no wheel. m_isSpinning blocks a second
 * start and a second payout, while m_spinOwed tells the payout and the label whether a stored spin
 * is still to be taken off.
 */
#include "game/UI/LuckySpin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/UI/ArrowSpin.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/RewardSprites.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <cmath>

namespace {
constexpr int kDrawRange = 100;
constexpr int kFewestRounds = 3;
constexpr int kMostRounds = 4;

// Wraps an angle into one turn from 0 up to 360. fmod keeps the sign of its input, so negative
// results need the added turn: 1215 gives 135, and -90 gives 270.
float NormalisedAngle(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

// Walks the chances as consecutive bands. With chances 50, 30, 20 a draw of 65 fails the first
// band, becomes 15, and lands in slot 1, which thus owns draws 50 to 79. A chance of 0 is never
// matched.
int LuckySpin::SelectSlot(int draw, const std::vector<int>& chances) {
    for (size_t i = 0; i < chances.size(); ++i) {
        if (draw < chances[i]) {
            return static_cast<int>(i);
        }
        draw -= chances[i];
    }
    return 0;
}

// With 8 slots, slot 3 and 3 rounds this is 1080 + 45 * 3 = 1215. The step is a whole number of
// degrees, cut the same way as in ArrangeImages, so both must change together or the wheel stops
// off the icon.
int LuckySpin::TargetAngle(int slot, int slots, int rounds) {
    const int step = slots > 0 ? 360 / slots : 0;
    return 360 * rounds + step * slot;
}

int LuckySpin::SpinsLeft() {
    // Before the minigame's game-state service wakes, its cache is stale: the store holds the count.
    return VezezIvuDido_DataController::Instance ? VezezIvuDido_DataController::SpinsLeft()
                                                 : IdleGameBase_PrefData::SpinsLeft();
}

void LuckySpin::Awake() {
    BasePopup::Awake();
    InitRewards();
    if (m_spin) {
        m_spin->onClick.AddListener(*this, [this] { AttemptSpin(); });
    }
    if (m_freeSpin) {
        m_freeSpin->onClick.AddListener(*this, [this] { AdSpin(); });
    }
    if (m_getMoreSpins) {
        m_getMoreSpins->onClick.AddListener(*this, [this] { GetMoreSpins(); });
    }
}

void LuckySpin::InitRewards() {
    // Icons and reward entries are paired by index, and the shorter list sets the limit.
    const size_t entries = m_rewardData ? m_rewardData->m_rewards.size() : 0;
    for (size_t i = 0; i < m_rewards.size() && i < entries; ++i) {
        const RewardInfo& info = m_rewardData->m_rewards[i];
        if (m_rewards[i]) {
            m_rewards[i]->SetSprite(RewardSprites::Of(info.m_infoType.m_type, info.m_infoType.m_sprite, info.m_petId));
        }
        if (i < m_amountDisplays.size()) {
            MoneyUIView::UpdateMoney(static_cast<double>(info.m_amount), m_amountDisplays[i].get(), true);
        }
    }
    WriteSpinsLeft();
    if (m_gemCostDisplay) {
        m_gemCostDisplay->SetText(std::to_string(m_gemCost));
    }
}

void LuckySpin::WriteSpinsLeft() {
    if (m_amountLeftText) {
        // An owed spin is still in the stored count, so it is subtracted here: with 5 stored, the
        // label reads 4 during the turn and still 4 after the payout.
        m_amountLeftText->SetText(std::to_string(SpinsLeft() - (m_spinOwed ? 1 : 0)));
    }
}

void LuckySpin::Show() {
    // Over the side buttons and any popup opened before it.
    transform().SetAsLastSibling();
    BasePopup::Show();
    WriteSpinsLeft();
}

void LuckySpin::LateUpdate() {
    if (!m_spinPanel) {
        return;
    }
    // The opposite of the wheel's z rotation cancels it for labels that turn with the wheel: at 90
    // degrees each label gets -90.
    const float upright = -m_spinPanel->localEulerAngles().z;
    for (const Ref<Text>& label : m_amountDisplays) {
        if (label) {
            label->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, upright));
        }
    }
}

void LuckySpin::Hide() {
    if (!m_isSpinning) {
        BasePopup::Hide();
    }
}

void LuckySpin::OnDisable() {
    // The turn cannot end on its own once the popup is off or the scene is ending: pay the drawn slot now.
    if (m_isSpinning) {
        m_spinTween.Kill();
        if (m_spinPanel) {
            // Leaves the wheel resting on the slot that is about to be paid, as a finished turn
            // would.
            m_spinPanel->SetLocalEulerAngles(Vector3(0.0f, 0.0f, NormalisedAngle(m_targetAngle)));
        }
        DeliverReward();
    }
}

void LuckySpin::AttemptSpin() {
    if (m_isSpinning) {
        return;
    }
    const int spins = SpinsLeft();
    if (spins <= 0) {
        if (UINotify* notify = UINotify::Instance.get()) {
            notify->Notify(kNoSpinLeft);
        }
        return;
    }
    TrackingEvent::LogFirebase(kSpinEvent);
    // The spin is taken off the count when its reward is paid, in one write with it: a game killed
    // while the wheel turns keeps the spin rather than losing it for nothing.
    m_spinOwed = true;
    WriteSpinsLeft();
    StartSpin();
}

void LuckySpin::AdSpin() {
    if (m_isSpinning) {
        return;
    }
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_free_spin, WhileAlive(*this, [this] {
                                       // A second ad that ends while the first spin still turns must not restart the
                                       // wheel.
                                       if (m_isSpinning) {
                                           return;
                                       }
                                       TrackingEvent::LogFirebase(kAdSpinEvent);
                                       // m_spinOwed stays false on this path, so the payout takes
                                       // nothing off the stored count.
                                       StartSpin();
                                   }));
}

void LuckySpin::GetMoreSpins() {
    // The gems and the spins are kept together or not at all.
    const PlayerPrefs::Action purchase;
    if (!m_gemController || !m_gemController->AttemptPurchase(static_cast<double>(m_gemCost))) {
        return;
    }
    TrackingEvent::LogFirebase(kBuySpinEvent);
    VezezIvuDido_DataController::SetSpinsLeft(SpinsLeft() + kSpinsPerPurchase);
    WriteSpinsLeft();
}

std::vector<int> LuckySpin::Chances() const {
    std::vector<int> chances;
    const size_t entries = m_rewardData ? m_rewardData->m_rewards.size() : 0;
    // Same bound as in InitRewards: a slot that has an icon but no reward entry, or the reverse,
    // gets no chance of its own.
    for (size_t i = 0; i < m_rewards.size() && i < entries; ++i) {
        chances.push_back(m_rewardData->m_rewards[i].m_chance);
    }
    return chances;
}

void LuckySpin::StartSpin() {
    m_isSpinning = true;
    m_selected = SelectSlot(Random::Range(0, kDrawRange), Chances());
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayLuckySpin();
    }
    if (m_arrow) {
        m_arrow->StartHit();
    }
    // The upper bound of the integer range is excluded, hence the + 1 that lets kMostRounds come
    // up.
    m_targetAngle = static_cast<float>(
        TargetAngle(m_selected, static_cast<int>(m_rewards.size()), Random::Range(kFewestRounds, kMostRounds + 1)));
    // Without a wheel there is no turn to wait for, so the reward is paid at once.
    if (!m_spinPanel) {
        DeliverReward();
        return;
    }
    Transform* wheel = m_spinPanel.get();
    const float duration = Random::Range(kMinTurnSeconds, kMaxTurnSeconds);
    // The target is absolute and starts again from 3 or 4 rounds each time, so the start is
    // wrapped below 360. Even from just under 360 to the smallest target, 1080, the wheel makes
    // about two forward turns.
    m_spinTween = Tween::To<float>([wheel] { return NormalisedAngle(wheel->localEulerAngles().z); },
                                   [wheel](float angle) { wheel->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle)); },
                                   m_targetAngle, duration)
                      .SetEase(Ease::InOutCubic)
                      .SetLink(wheel->gameObject())
                      .OnComplete(WhileAlive(*this, [this] { DeliverReward(); }));
}

void LuckySpin::DeliverReward() {
    if (!m_isSpinning) {
        return;
    }
    // Cleared before paying, so a further call for the same turn stops at the check above and the
    // reward is granted once.
    m_isSpinning = false;
    {
        // The inner block ends this action before the label and the pointer are updated; the count
        // and the reward must both stay inside it.
        const PlayerPrefs::Action payout;
        if (m_spinOwed) {
            m_spinOwed = false;
            VezezIvuDido_DataController::SetSpinsLeft(SpinsLeft() - 1);
        }
        // SelectSlot falls back to 0 even for an empty list, so the index is checked before use.
        if (m_rewardPopup && m_rewardData && m_selected < static_cast<int>(m_rewardData->m_rewards.size())) {
            m_rewardPopup->AssignReward(m_rewardData->m_rewards[static_cast<size_t>(m_selected)]);
        }
    }
    WriteSpinsLeft();
    if (m_arrow) {
        m_arrow->EndHit();
    }
}

void LuckySpin::ArrangeImages() {
    if (m_rewards.empty()) {
        return;
    }
    // Negative steps run clockwise. With 8 slots, slot 2 gets -90 degrees and the direction (1,
    // 0), the right-hand side; turning the wheel by TargetAngle's +90 brings it to the top. The
    // early return above keeps the division from hitting zero.
    const int angle = -(360 / static_cast<int>(m_rewards.size()));
    for (size_t i = 0; i < m_rewards.size(); ++i) {
        const float degrees = static_cast<float>(angle * static_cast<int>(i));
        const float radians = degrees * Mathf::Deg2Rad;
        // The up vector turned about z.
        const Vector3 direction(-std::sin(radians), std::cos(radians), 0.0f);
        if (m_rewards[i]) {
            m_rewards[i]->transform().SetLocalPosition(direction * m_imageDistance);
            m_rewards[i]->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, degrees));
        }
        if (i < m_amountDisplays.size() && m_amountDisplays[i]) {
            m_amountDisplays[i]->transform().SetLocalPosition(direction * m_textDistance);
        }
    }
}
