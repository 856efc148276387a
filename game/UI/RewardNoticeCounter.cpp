/*
 * Switches a badge at once or after a delay.
 */
#include "game/UI/RewardNoticeCounter.h"

#include "engine/core/GameObject.h"

void RewardNoticeCounter::SetRedNotice(bool state) {
    if (m_redNotice && m_redNotice->activeSelf() != state) {
        m_redNotice->SetActive(state);
    }
}

void RewardNoticeCounter::SetCounter(float time) {
    // An older countdown left running would light the badge too early.
    StopCounter();
    SetRedNotice(false);
    Invoke([this] { SetRedNotice(true); }, time);
}
