#pragma once
// Puts the game's process-wide state (key suffix, cached game state, single instances) back at launch values,
// as a new process would find it.

#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/GameManager.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "services/ads/AdsAdapter.h"

inline void ResetGameStatics() {
    IdleGameBase_PrefData::m_currentMinigame = 0;
    using Service = VezezIvuDido_DataController;
    Service::m_currentMap = 0;
    Service::m_spinsLeft = 0;
    Service::m_maxCoins = 0;
    Service::m_userOfflineTime = 0;
    Service::_userCurWing = 0;
    Service::_userWingList.clear();
    Service::_userCurSkin = 0;
    Service::_userSkinList.clear();
    Service::m_petUnlockState.clear();
    Service::Instance = nullptr;
    GameManager::Instance = nullptr;
    HeightMoneyController::Instance = nullptr;
    ParticleManager::Instance = nullptr;
    AdsAdapter::Instance = nullptr;
}
