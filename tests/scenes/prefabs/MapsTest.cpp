// The scenes' maps: the climb-and-jump scene starts on its stored map and a teleport moves the player, the cup,
// the eggs, the zones and the bots and applies the map's multipliers; the side button and the teleport zone
// open the map list; the slide and fly-to-space go through the same list with their one map.

#include "scenes/prefabs/Maps.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/Text.h"
#include "game/AI/BotSpawner.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggsManager.h"
#include "game/Maps/MapController.h"
#include "game/Maps/TeleportLocation.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/TeleportPurchasableZone.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "game/World/SphereVisualizer.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

namespace {

// Leaves opening the scene to each test, because they use different scenes and one has to store a
// map first. Find must follow every OpenScene, since the pointers belong to the scene that is
// loaded.
class MapsSceneTest : public MinigameSceneFixture {
protected:
    void Find() {
        popup = FindObjectOfType<TeleportPopup>(true);
        maps = FindObjectOfType<MapController>();
        ASSERT_TRUE(popup && maps);
        ASSERT_FALSE(popup->m_teleportLocations.empty());
        // Entries and locations run in parallel: entry i is the list row of map i, and the tests
        // use the same index for both.
        ASSERT_EQ(popup->m_entries.size(), popup->m_teleportLocations.size());
    }
    TeleportLocation& Map(int i) { return *popup->m_teleportLocations.at(static_cast<size_t>(i)); }
    // Drops the height, so that objects standing at different heights can be compared by their
    // place on the ground. Where the other side of a comparison is not flattened, the stored point
    // itself has to lie at height 0.
    static Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

    TeleportPopup* popup = nullptr;
    MapController* maps = nullptr;
};

TEST_F(MapsSceneTest, ATeleportMovesEverythingOfTheMapAndAppliesItsMultipliers) {
    OpenScene(ClimbAndJump::kSceneName);
    Find();
    ASSERT_GE(popup->m_teleportLocations.size(), 3u);
    EXPECT_EQ(maps->m_currentLocation.get(), &Map(0));
    for (size_t i = 0; i < popup->m_teleportLocations.size(); ++i) {
        // Exactly one map object is active at a time, here the first.
        EXPECT_EQ(Map(static_cast<int>(i)).m_locationObject->activeSelf(), i == 0);
    }
    auto* eggs = FindObjectOfType<EggsManager>();
    auto* skin = FindObjectOfType<SkinPurchasableZone>(true);
    auto* wing = FindObjectOfType<WingPurchasableZone>(true);
    auto* pet = FindObjectOfType<PetPurchasableZone>(true);
    auto* cup = FindObjectOfType<CupScript>();
    ASSERT_TRUE(eggs && skin && wing && pet && cup);
    EXPECT_EQ(Flat(skin->transform().position()), Map(0).m_skinPoints.at(0));
    EXPECT_EQ(Flat(eggs->m_eggs.at(0)->transform().position()), Map(0).m_eggPoints.at(0));
    EXPECT_EQ(eggs->currentMapEggData(), Map(0).m_eggsData.get());

    // Refused without cups, with the cup notice; bought with them, then entered.
    auto* cups = FindObjectOfType<CupController>();
    ASSERT_NE(cups, nullptr);
    TeleportItemButtonAddon& entry = *popup->m_entries.at(2);
    // The same call is made three times with different results: without cups it is refused, with
    // enough cups it only unlocks the map, and once the map is unlocked it moves there.
    popup->TeleportTo(&entry);
    EXPECT_FALSE(Map(2).m_isUnlocked);
    bool noticed = false;
    for (const Ref<Text>& slot : UINotify::Instance->txtNotifies) {
        // Notice slots can be empty, so each is tested before its text is read.
        noticed = noticed || (slot && slot->text() == UINotify::NOT_ENOUGH_CUP);
    }
    EXPECT_TRUE(noticed);
    // Exactly the required number of cups, so the price counts as met when the total equals it.
    cups->m_totalMoney = static_cast<double>(Map(2).m_cupsRequired);
    popup->TeleportTo(&entry);
    ASSERT_TRUE(Map(2).m_isUnlocked);
    // Player and bots are first moved far from where the teleport should put them, so the position
    // checks below cannot pass merely because nothing moved.
    motor->SetPosition({20.0f, 0.1f, -20.0f});
    for (auto* bot : FindObjectsOfType<VezezIvuDidoAI>()) {
        bot->Teleport({0.0f, 50.0f, 300.0f});
    }
    popup->TeleportTo(&entry);

    const TeleportLocation& snow = Map(2);
    EXPECT_EQ(VezezIvuDido_DataController::CurrentMap(), 2);
    EXPECT_FALSE(Map(0).m_locationObject->activeSelf());
    EXPECT_TRUE(snow.m_locationObject->activeSelf());
    // Only the ground distance to the start counts, with half a unit of slack for the motor.
    EXPECT_LT(Vec3::Distance(Flat(motor->TransientPosition), ClimbAndJump::kPlayerStart), 0.5f);
    EXPECT_EQ(cup->transform().position(), snow.m_cupPoint);
    EXPECT_EQ(cup->m_cupMultiplier, snow.m_cupMultiplier);
    EXPECT_FLOAT_EQ(HeightMoneyController::Instance->m_mapMultiplier, snow.m_moneyMultiplier);
    auto* climb = FindObjectOfType<SimpleTrussClimb>();
    ASSERT_NE(climb, nullptr);
    // The controller holds the climb through its speed interface, so the component is cast to that
    // interface before the pointers are compared.
    EXPECT_EQ(maps->trussClimb(), static_cast<ISpeedChanger*>(climb));
    EXPECT_EQ(Flat(skin->transform().position()), snow.m_skinPoints.at(0));
    EXPECT_EQ(Flat(wing->transform().position()), snow.m_wingPoints.at(0));
    EXPECT_EQ(Flat(pet->transform().position()), snow.m_petPoints.at(0));
    EXPECT_EQ(Flat(eggs->m_eggs.at(0)->transform().position()), snow.m_eggPoints.at(0));
    // The egg data must change together with the stand positions, or the stands would sell the
    // previous map's eggs.
    EXPECT_EQ(eggs->currentMapEggData(), snow.m_eggsData.get());
    // The map has one egg: the second stand is put away.
    EXPECT_FALSE(eggs->m_eggs.at(1)->gameObject().activeSelf());
    auto* spawner = FindObjectOfType<BotSpawner>();
    for (const BotSpawner::Bot& bot : spawner->m_bots) {
        EXPECT_FLOAT_EQ(bot.bot->m_currentGlobalMultiplier, snow.m_climbMultiplier);
        // The bots were sent 300 units away, so being within their area's radius, plus half a
        // unit, shows that they were respawned.
        EXPECT_LE(Vec3::Distance(Flat(bot.bot->m_pos), Flat(bot.spawnArea->centre())), bot.spawnArea->Radius + 0.5f);
    }
    Step();
    EXPECT_FALSE(Logged(""));
}

TEST_F(MapsSceneTest, TheSideButtonAndTheTeleportZoneOpenTheMapList) {
    OpenScene(ClimbAndJump::kSceneName);
    Find();
    auto* button = GameObject::Find(Maps::kButtonName);
    ASSERT_NE(button, nullptr);
    button->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    EXPECT_TRUE(popup->isShow);
    popup->Hide();
    // Gives the popup a second to close. If it still counted as shown, the wait at the end would
    // succeed without the zone doing anything.
    Step(1.0);
    auto* zone = FindObjectOfType<TeleportPurchasableZone>();
    ASSERT_NE(zone, nullptr);
    motor->SetPosition(zone->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_TRUE(RunUntil([this] { return popup->isShow; }, 0.5));
}

TEST_F(MapsSceneTest, TheStoredMapIsTheOneTheSceneOpensOn) {
    // Has to be stored before the scene opens, because the scene picks its starting map while
    // loading. The other tests store nothing and start on map 0.
    VezezIvuDido_DataController::SetCurrentMap(1);
    OpenScene(ClimbAndJump::kSceneName);
    Find();
    EXPECT_EQ(maps->m_currentLocation.get(), &Map(1));
    EXPECT_TRUE(Map(1).m_locationObject->activeSelf());
    EXPECT_FALSE(Map(0).m_locationObject->activeSelf());
    EXPECT_FLOAT_EQ(HeightMoneyController::Instance->m_mapMultiplier, Map(1).m_moneyMultiplier);
}

// Fly-to-space has no cup to move: its map places the eggs and the zones only.
TEST_F(MapsSceneTest, TheSlideAndFlyToSpaceGoThroughTheSameListWithTheirOneMap) {
    for (const char* scene : {Slide::kSceneName, FlyToSpace::kSceneName}) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        // A failed ASSERT inside OpenScene or Find returns only from that function, so the loop
        // checks after each call before it uses the pointers.
        ASSERT_FALSE(HasFatalFailure());
        Find();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(popup->m_teleportLocations.size(), 1u);
        EXPECT_EQ(maps->m_currentLocation.get(), &Map(0));
        EXPECT_TRUE(Map(0).m_locationObject->activeSelf());
        popup->Show();
        // The chosen map is already the current one; the popup closes all the same.
        popup->TeleportTo(popup->m_entries.at(0).get());
        EXPECT_FALSE(popup->isShow);
        auto* cup = FindObjectOfType<CupScript>();
        // The cup is expected in the slide only, and its position is checked just where it exists.
        EXPECT_EQ(cup != nullptr, std::string(scene) == Slide::kSceneName);
        if (cup != nullptr) {
            EXPECT_EQ(cup->transform().position(), Map(0).m_cupPoint);
        }
        ASSERT_FALSE(Map(0).m_eggPoints.empty());
        const auto* eggs = FindObjectOfType<EggsManager>();
        ASSERT_TRUE(eggs && !eggs->m_eggs.empty());
        // Both sides are flattened here, so these scenes may store egg points with a height of
        // their own.
        EXPECT_EQ(Flat(eggs->m_eggs.front()->transform().position()), Flat(Map(0).m_eggPoints.front()));
    }
}

}  // namespace

namespace {
// Starts from the scene variant in which the player is already on the truss, and checks that
// changing maps ends the climb instead of leaving the player hanging in the new map.
TEST_F(MapsSceneTest, ATeleportMidClimbLandsThePlayerOnTheNewMapsGround) {
    OpenScene(ClimbAndJump::kMidClimbSceneName);
    Find();
    auto* climb = FindObjectOfType<SimpleTrussClimb>();
    ASSERT_TRUE(In(climb));
    maps->m_player = motor;
    // Swaps through the controller directly, so neither the price nor the unlocked state of map 1
    // plays a part. The player is handed to the controller first, since the swap has to move it.
    maps->SwapMap(popup->m_teleportLocations.at(1));
    // Both conditions are needed: the climb state must have given way to the normal one, and the
    // player must have come down below half a unit, within three seconds.
    EXPECT_TRUE(RunUntil([&] { return In(normal) && motor->TransientPosition.y < 0.5f; }, 3.0));
    EXPECT_LT(Vec3::Distance(Flat(motor->TransientPosition), ClimbAndJump::kPlayerStart), 1.0f);
}
}  // namespace
