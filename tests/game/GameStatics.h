#pragma once
// Puts the game's key suffix and cached game state back at launch values, as a new process would find it.

#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"

inline void ResetGameStatics() {
    IdleGameBase_PrefData::m_currentMinigame = 0;
    VezezIvuDido_DataController::ResetStatics();
}
