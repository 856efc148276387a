/*
 * Opens each minigame that has a pet bag and follows a pet from the bag to the player and the coin
 * multiplier. The scene must start with the popup closed and no pet shown; the side button then
 * opens it. Pets are added to the bag directly, and the automatic sort and equip turns on the
 * renderers held by the player's PetAssigner, which in turn changes the multiplier of the coin
 * controller.
 */
#include "scenes/prefabs/PetBagPopup.h"

#include "engine/core/GameObject.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetBag.h"
#include "game/Pet/PetRenderer.h"
#include "game/UI/ListPopupManager.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

namespace {

class PetBagPopupTest : public MinigameSceneFixture {};

// Every minigame scene carries the bag under its game canvas, opened by the side button, and the pets it
// equips follow the player and raise the coin multiplier.
TEST_F(PetBagPopupTest, EachMinigameOpensItsBagAndEquippedPetsFollowThePlayer) {
    for (const char* scene : {ClimbAndJump::kSceneName, Slide::kSceneName, FlyToSpace::kSceneName}) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        auto* popup = FindObjectOfType<InventoryListDisplayPopup>(true);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->buttons().size(), static_cast<size_t>(PetBag::kSlots));
        ASSERT_NE(GameObject::Find("Game Canvas")->GetComponent<ListPopupManager>(), nullptr);
        // Inactive objects are counted too, so a second manager hidden somewhere in the scene
        // would also fail here.
        EXPECT_EQ(FindObjectsOfType<ListPopupManager>(true).size(), 1u);
        EXPECT_EQ(FindObjectsOfType<VezezIvuDido_DataController>(true).size(), 1u);
        auto* assigner = controller->GetComponent<PetAssigner>();
        ASSERT_NE(assigner, nullptr);
        for (const Ref<PetRenderer>& pet : assigner->m_renderer) {
            EXPECT_FALSE(pet->gameObject().activeSelf());
        }

        EXPECT_FALSE(popup->gameObject().activeSelf());
        GameObject::Find(PetBagPopup::kOpenButtonName)->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
        Step();
        EXPECT_TRUE(popup->gameObject().activeSelf());

        // Read before any pet is equipped, as the scenes need not share the same starting
        // multiplier.
        const double base = coins->m_moneyMultiplier;
        const auto* catalogue = VezezIvuDido_DataController::Instance->m_petData.get();
        ASSERT_NE(catalogue, nullptr);
        const PetItem& pet = catalogue->m_petItems.at(3);
        popup->m_bag->AddPetItem({&pet, 0}, false, 2);
        popup->m_bag->AutoSortAndEquipPet();
        EXPECT_TRUE(popup->buttons()[1]->m_isEquipped);
        EXPECT_TRUE(assigner->m_renderer[0]->gameObject().activeSelf());
        EXPECT_TRUE(assigner->m_renderer[1]->gameObject().activeSelf());
        EXPECT_FALSE(assigner->m_renderer[2]->gameObject().activeSelf());
        // Two copies were added and both are worn, so the bonus counts twice and is added to the
        // base, not multiplied with it.
        EXPECT_NEAR(coins->m_moneyMultiplier, base + 2 * pet.m_baseMultiplier, 1e-6);
        Step();
    }
}

}  // namespace
