/*
 * Moves a scene from one map to another by pushing one TeleportLocation into the objects that
 * depend on it. InitSwapMap and SwapMap both go through Enter, which activates the world, records
 * the current map and sets the cup and money factors, and then through LayOut, which calls the
 * Reset methods. Each step checks the scene references it uses, so an absent manager skips its own
 * part and the rest still runs. The player's climb is cached in m_trussClimb and looked up again
 * when the cache is empty.
 */
#include "game/Maps/MapController.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/AI/AIPetSetter.h"
#include "game/AI/BotSpawner.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggsManager.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/PetPurchasableManager.h"
#include "game/PurchasableZone/SkinPurchasableManager.h"
#include "game/PurchasableZone/WingPurchasableManager.h"
#include "game/States/ISpeedChanger.h"
#include "services/analytics/TrackingEvent.h"

#include <vector>

void MapController::Awake() {
    FindTrussClimb();
    TrackingEvent::LogStartLv(TrackingEvent::CurrentGame());
}

// Without a player the cached reference stays as it is, so trussClimb() can try again later.
void MapController::FindTrussClimb() {
    if (m_player) {
        m_trussClimb = StateRef<ISpeedChanger>::FindInChildren(m_player->gameObject());
    }
}

ISpeedChanger* MapController::trussClimb() {
    // A player given after creation is searched at its first reset.
    if (!m_trussClimb) {
        FindTrussClimb();
    }
    return m_trussClimb.get();
}

// Use this for the first map alone: it does not deactivate a world entered earlier, which would
// stay visible beside the new one. The pet setter is initialised before any layout starts.
void MapController::InitSwapMap(const std::shared_ptr<TeleportLocation>& map) {
    if (!map) {
        return;
    }
    if (m_petSetter) {
        m_petSetter->StartInit();
    }
    Enter(map);
    LayOut(*map, false);
}

void MapController::SwapMap(const std::shared_ptr<TeleportLocation>& map) {
    // Maps are compared by pointer, not by content. Without this check, choosing the current map
    // again would send the player back to the start and respawn the bots.
    if (!map || map == m_currentLocation) {
        return;
    }
    // The old world has to be switched off before Enter, because Enter overwrites
    // m_currentLocation and the old map could no longer be reached through it.
    if (m_currentLocation && m_currentLocation->m_locationObject) {
        m_currentLocation->m_locationObject->SetActive(false);
    }
    Enter(map);
    LayOut(*map, true);
}

// The flag moves ResetBots to one of two places, so it runs exactly once: before the eggs on a
// swap, after the pets on the first map.
void MapController::LayOut(const TeleportLocation& map, bool botsBeforeEggs) {
    ResetPlayer(map);
    if (botsBeforeEggs) {
        ResetBots(map);
    }
    ResetEggs(map);
    ResetPets(map);
    if (!botsBeforeEggs) {
        ResetBots(map);
    }
    ResetWings(map);
    ResetSkins(map);
}

void MapController::Enter(const std::shared_ptr<TeleportLocation>& map) {
    if (map->m_locationObject) {
        map->m_locationObject->SetActive(true);
    }
    m_currentLocation = map;
    SetCupAndMultipliers(*map);
}

void MapController::SetCupAndMultipliers(const TeleportLocation& map) {
    if (m_cup) {
        // A map without a cup spot leaves the cup where the previous map put it, but the
        // multiplier is still replaced.
        if (map.m_cupPos) {
            m_cup->transform().SetPosition(map.m_cupPos->position());
        }
        m_cup->SetCupMultiplier(map.m_cupMultiplier);
    }
    if (m_moneyController) {
        // Only the factor is stored here. The potential coins take it into account at the next
        // CalculatePotentialMoney.
        m_moneyController->m_mapMultiplier = map.m_moneyMultiplier;
    }
}

void MapController::ResetPlayer(const TeleportLocation& map) {
    // A player taken off the tower mid-climb (the map list opens from the side button at any time) walks on the
    // new map's ground, instead of climbing the air where the tower was.
    if (KuboStateController* graph = m_player ? m_player->GetComponent<KuboStateController>() : nullptr) {
        auto* walk = graph->GetComponent<NormalMovement>();
        // The switch is skipped when the graph has no current state or is already walking, so the
        // walk state is not entered a second time.
        if (walk != nullptr && graph->currentState() != nullptr && graph->currentState() != walk) {
            graph->SwitchToState(walk);
        }
    }
    if (m_player && m_playerResetPos) {
        m_player->SetPositionAndRotation(m_playerResetPos->position(), Quat::Euler(0.0f, m_resetYaw, 0.0f), true);
    }
    // The camera axis gets the same yaw as the player, by default -90 degrees, so both face the
    // same way on arrival.
    if (m_cam) {
        m_cam->GetLookAim().HorizontalAxis.Value = m_resetYaw;
    }
    // Goes through trussClimb() rather than the field, so that a player assigned after Awake still
    // gets the new map's climb factor.
    if (ISpeedChanger* climb = trussClimb()) {
        climb->SetCurrentGlobalMultiplier(map.m_climbMultiplier);
    }
}

void MapController::ResetEggs(const TeleportLocation& map) {
    if (!m_eggManager) {
        return;
    }
    if (map.m_eggsData) {
        m_eggManager->SetEggsData(map.m_eggsData);
        // A map with fewer eggs than stands shows only its own; the rest would open nothing.
        const size_t shown = map.m_eggsData->m_eggs.size();
        // With 3 stands and 2 eggs, stands 0 and 1 are switched on and stand 2 off. The loop runs
        // over the stands, so surplus eggs are never used as an index. Stands hidden by an earlier
        // map come back here when the new one has enough eggs.
        for (size_t i = 0; i < m_eggManager->m_eggs.size(); ++i) {
            if (EggPurchasableZone* stand = m_eggManager->m_eggs[i].get()) {
                stand->gameObject().SetActive(i < shown);
            }
        }
    }
    if (map.m_posHolder) {
        std::vector<Transform*> spots;
        // Empty references are passed on as null instead of being dropped, so every spot keeps its
        // index.
        for (const Ref<Transform>& spot : map.m_posHolder->m_eggPos) {
            spots.push_back(spot.get());
        }
        m_eggManager->SetEggPos(spots);
    }
}

void MapController::ResetPets(const TeleportLocation& map) {
    // Positions and ids come from the same holder and are replaced together. A map without a
    // holder leaves the previous map's pets in place; wings and skins follow the same rule.
    if (m_petManager && map.m_posHolder) {
        m_petManager->SetPetPos(map.m_posHolder->m_petPos);
        m_petManager->SetPetIds(map.m_posHolder->m_petIds);
    }
}

void MapController::ResetBots(const TeleportLocation& map) {
    if (m_bots) {
        m_bots->Respawn(map.m_climbMultiplier);
    }
}

void MapController::ResetWings(const TeleportLocation& map) {
    if (m_wingsManager && map.m_posHolder) {
        m_wingsManager->SetWingPos(map.m_posHolder->m_wingPos);
        m_wingsManager->SetWingsIds(map.m_posHolder->m_wingsIds);
    }
}

void MapController::ResetSkins(const TeleportLocation& map) {
    if (m_skinManager && map.m_posHolder) {
        m_skinManager->SetSkinPos(map.m_posHolder->m_skinPos);
        m_skinManager->SetSkinsIds(map.m_posHolder->m_skinIds);
    }
}
