/*
 * Puts the player on the skin, wing and pet zones of both minigame maps and checks that each zone
 * opens its own popup on the game canvas. Every zone is first checked for a mesh and a ring, then
 * entered by moving the motor onto it.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/UIKit.h"
#include "tests/scenes/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WorldZonesTest : public MinigameSceneFixture {
protected:
    // The popup type is given by the caller and must match the zone. The popup has to be hidden
    // beforehand, or its showing would prove nothing about the zone.
    template <class Popup>
    void WalkInto(BaseAdZone& zone) {
        auto* popup = FindObjectOfType<Popup>(true);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isShow);
        motor->SetPosition(zone.transform().position() + Vector3(0.0f, 0.1f, 0.0f));
        EXPECT_TRUE(RunUntil([popup] { return popup->isShow; }, 0.5)) << zone.gameObject().name();
        EXPECT_TRUE(popup->transform().IsChildOf(UIKit::GameCanvas()));
        popup->Hide();
        // The player is moved well away and a second passes, so the next zone is entered from
        // outside.
        motor->SetPosition(Vector3(0.0f, 0.1f, -30.0f));
        Step(1.0);
    }
};

TEST_F(WorldZonesTest, EachMinigameMapShowsASkinAWingAndAPetZoneThatOpenTheirPopups) {
    for (const char* scene : {ClimbAndJump::kSceneName, Slide::kSceneName}) {
        OpenScene(scene);
        auto* skin = FindObjectOfType<SkinPurchasableZone>();
        auto* wing = FindObjectOfType<WingPurchasableZone>();
        auto* pet = FindObjectOfType<PetPurchasableZone>();
        ASSERT_TRUE(skin && wing && pet) << scene;
        // The scene's own game-state service, given the catalogues the zones read.
        EXPECT_EQ(FindObjectsOfType<VezezIvuDido_DataController>(true).size(), 1u) << scene;
        // The casts give the braced list a single element type; with three different pointer types
        // the loop would not compile.
        for (BaseAdZone* zone :
             {static_cast<BaseAdZone*>(skin), static_cast<BaseAdZone*>(wing), static_cast<BaseAdZone*>(pet)}) {
            EXPECT_TRUE(zone->m_meshFilter && zone->m_meshFilter->mesh()) << scene;
            EXPECT_GE(zone->m_currentRing, 0) << scene;
        }
        WalkInto<UnlockSkinPopup>(*skin);
        WalkInto<UnlockWingPopup>(*wing);
        WalkInto<UnlockPetPopup>(*pet);
    }
}

}  // namespace
