/*
 * Saves a wing and a skin, opens a minigame and checks what the player wears and how fast it
 * climbs. OpenWith stores the choice first and then opens the scene, whose PlayerDataSetter puts
 * the look on the SkinnedBody and the WingsContainer. Later changes go through the same setter, as
 * after a purchase in a shop, and a bot can be dressed by it without touching the player.
 */
#include "scenes/prefabs/PlayerLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/SkinsAndWings/SkinnedBody.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/States/SlideClimb.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/SlidePlayer.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "tests/scenes/MinigameSceneFixture.h"

#include <gtest/gtest.h>

namespace {
using Prefs = IdleGameBase_PrefData;

class PlayerLookTest : public MinigameSceneFixture {
protected:
    // A wing of -1 means that none is worn. The pointers are fetched anew at each call, so a test
    // may open a second scene and not keep objects of the first. The wings are not asserted here
    // because the flyer has none, and a null there is a valid result.
    void OpenWith(const char* scene, int wing, int skin) {
        Prefs::SetUserCurrentWing(wing);
        Prefs::SetUserCurrentSkin(skin);
        OpenScene(scene);
        setter = PlayerDataSetter::Instance.get();
        ASSERT_NE(setter, nullptr);
        body = controller->GetComponentInChildren<SkinnedBody>();
        wings = controller->GetComponent<WingsContainer>();
        ASSERT_NE(body, nullptr);
    }
    // Needs a real wing index: the cast would turn the -1 for no wing into a huge one.
    float Bonus(int wing) const {
        return VezezIvuDido_DataController::Instance->m_wingShopData->m_wingShopItemData[static_cast<size_t>(wing)]
            .m_climbSpeed;
    }
    const Mesh* ShownWing() const { return wings->m_filter->mesh().get(); }

    PlayerDataSetter* setter = nullptr;
    SkinnedBody* body = nullptr;
    WingsContainer* wings = nullptr;
};

TEST_F(PlayerLookTest, TheClimbingPlayerWearsTheSavedLookAndClimbsFasterForEachWorn) {
    // Wing and skin get different numbers, so mixing up the two would show in the checks.
    OpenWith(ClimbAndJump::kSceneName, 4, 5);
    ASSERT_NE(wings, nullptr);
    auto* climb = controller->GetComponent<SimpleTrussClimb>();
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_5");
    EXPECT_EQ(body->sharedMaterials(), std::vector<std::string>{"skin_mat_5"});
    EXPECT_TRUE(wings->m_wingsRenderer->enabled());
    EXPECT_EQ(wings->m_id, 4);
    EXPECT_FLOAT_EQ(climb->m_climbSpeed, ClimbAndJump::kBaseClimbSpeed + Bonus(4));

    // What the shops do after a purchase: the new wing and skin are worn at once.
    const Mesh* before = ShownWing();
    setter->AssignPlayerWings(10);
    setter->AssignPlayerModel(VezezIvuDido_DataController::Instance->m_skinData->m_shopItemData[2]);
    Step();
    EXPECT_NE(ShownWing(), before);
    // The new bonus replaces the old one: the speed is the base plus the bonus of wing 10, with
    // nothing left over from wing 4.
    EXPECT_FLOAT_EQ(climb->m_climbSpeed, ClimbAndJump::kBaseClimbSpeed + Bonus(10));
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_2");
    EXPECT_FALSE(Logged("PlayerDataSetter"));
    EXPECT_FALSE(Logged("look table"));
}

TEST_F(PlayerLookTest, WithoutAWingTheClimberShowsNoneAndKeepsItsSpeed) {
    OpenWith(ClimbAndJump::kSceneName, -1, 0);
    EXPECT_FALSE(wings->m_wingsRenderer->enabled());
    EXPECT_FLOAT_EQ(controller->GetComponent<SimpleTrussClimb>()->m_climbSpeed, ClimbAndJump::kBaseClimbSpeed);
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_0");
}

TEST_F(PlayerLookTest, TheSliderWearsTheWingAsItsFloatieAndTheFlyerItsSkin) {
    OpenWith(Slide::kSceneName, 3, 4);
    ASSERT_NE(wings, nullptr);
    EXPECT_EQ(wings->m_wingsRenderer->gameObject().name(), SlidePlayer::kFloatieName);
    // Compares addresses, so the floatie must show the very mesh held in the setter's table, not
    // an equal copy.
    EXPECT_EQ(ShownWing(), setter->m_wingModels.at("wings_model_3").m_mesh.get());
    EXPECT_FLOAT_EQ(controller->GetComponent<SlideClimb>()->m_climbSpeed, Slide::kBaseClimbSpeed + Bonus(3));
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_4");

    OpenWith(FlyToSpace::kSceneName, 3, 6);
    // Wing 3 is saved here as well, yet the flyer's player carries no container to show it.
    EXPECT_EQ(wings, nullptr);
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_6");
    EXPECT_FALSE(Logged("PlayerDataSetter"));
}
}  // namespace

namespace {
TEST_F(PlayerLookTest, ABotDressedLikeThePlayerTakesARandomSkinAndWingFromTheSetter) {
    OpenWith(ClimbAndJump::kSceneName, -1, 0);
    GameObject* bot = GameObject::Create("Bot");
    const AvatarParts avatar = AvatarModel::Build(bot->transform());
    const PlayerLook::Wearer dressed = PlayerLook::Dress(*bot, avatar, PlayerWingSlot::Back);
    ASSERT_TRUE(dressed.body && dressed.wings);
    // The head's mesh is remembered before the bot is dressed, since the new look is recognised by
    // that mesh having changed.
    const Mesh* plainHead = avatar.head->gameObject().GetComponent<MeshFilter>()->mesh().get();

    setter->InitBotSkinsAndWings({{dressed.wings, bot}});
    EXPECT_TRUE(dressed.wings->m_wingsRenderer->enabled());
    // The wing is drawn at random, so only its range can be checked: 2 to 10, both included.
    EXPECT_GE(dressed.wings->m_id, 2);
    EXPECT_LE(dressed.wings->m_id, 10);
    EXPECT_FALSE(dressed.body->sharedMesh().empty());
    EXPECT_NE(avatar.head->gameObject().GetComponent<MeshFilter>()->mesh().get(), plainHead);
    // The player's own look is left as it was.
    EXPECT_FALSE(wings->m_wingsRenderer->enabled());
    EXPECT_EQ(body->sharedMesh(), "skin_mesh_0");
}
}  // namespace
