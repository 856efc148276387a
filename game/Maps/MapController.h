#pragma once
// Switches the scene between its maps: the map's world, the cup, the multipliers, the player back at the start,
// the bots put back into their spawn areas, and the map's eggs and pet, wing and skin zones.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Maps/TeleportLocation.h"
#include "game/States/ISpeedChanger.h"
#include "game/States/StateRef.h"

#include <memory>

class AIPetSetter;
class BotSpawner;
class CupScript;
class EggsManager;
class FollowCamera;
class HeightMoneyController;
class ICharacterMotor;
class PetPurchasableManager;
class SkinPurchasableManager;
class Transform;
class WingPurchasableManager;

class MapController : public Component {
public:
    // The heading the player and the camera take when a map is entered.
    static constexpr float kResetYaw = -90.0f;

    // From the scene; any of them may be missing (a scene without bots or eggs).
    Ref<ICharacterMotor> m_player;
    Ref<Transform> m_playerResetPos;
    Ref<FollowCamera> m_cam;
    Ref<BotSpawner> m_bots;
    Ref<AIPetSetter> m_petSetter;
    Ref<EggsManager> m_eggManager;
    Ref<PetPurchasableManager> m_petManager;
    Ref<WingPurchasableManager> m_wingsManager;
    Ref<SkinPurchasableManager> m_skinManager;
    Ref<CupScript> m_cup;
    Ref<HeightMoneyController> m_moneyController;
    float m_resetYaw = kResetYaw;

    std::shared_ptr<TeleportLocation> m_currentLocation;

    // Finds the player's climb among its children and logs the level's start.
    void Awake() override;

    // The first map of the scene: activates its world (deactivating nothing) and lays it out.
    void InitSwapMap(const std::shared_ptr<TeleportLocation>& map);
    // Leaves the current map for another; the current one again changes nothing.
    void SwapMap(const std::shared_ptr<TeleportLocation>& map);

    ISpeedChanger* trussClimb();

private:
    void FindTrussClimb();
    void Enter(const std::shared_ptr<TeleportLocation>& map);
    // The map's player, eggs, pets, bots, wings and skins; a map swap respawns the bots before the eggs.
    void LayOut(const TeleportLocation& map, bool botsBeforeEggs);
    void SetCupAndMultipliers(const TeleportLocation& map);
    void ResetPlayer(const TeleportLocation& map);
    void ResetEggs(const TeleportLocation& map);
    void ResetPets(const TeleportLocation& map);
    void ResetBots(const TeleportLocation& map);
    void ResetWings(const TeleportLocation& map);
    void ResetSkins(const TeleportLocation& map);

    StateRef<ISpeedChanger> m_trussClimb;
};
