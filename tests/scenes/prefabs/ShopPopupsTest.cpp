/*
 * Opens the skin and wing shops through the buttons a player would press and checks the result
 * against the shared game state. Two scenes run the full path: open both popups, pick a wing, pay
 * for it, then see it recorded as current and worn by the player. The fly-to-space scene must have
 * the skin shop alone.
 */
#include "engine/core/GameObject.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

namespace {

class ShopPopupsTest : public MinigameSceneFixture {
protected:
    static void Click(const char* name) {
        GameObject* object = GameObject::Find(name);
        // A fatal assertion in a helper returns from the helper only, so after a missing button
        // the calling test is marked failed but still runs on.
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    }
};

// Both minigames with skins and wings: the shops open from their side buttons and list every catalogue item.
TEST_F(ShopPopupsTest, BothShopsOpenFromTheSideAndSellTheirItems) {
    // Both scenes keep the same minigame's progress here, so each buys a wing of its own.
    int wing = 0;
    for (const char* scene : {ClimbAndJump::kSceneName, Slide::kSceneName}) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        ASSERT_FALSE(HasFatalFailure());
        auto* skins = FindObjectOfType<SkinShopListDisplayPopup>(true);
        auto* wings = FindObjectOfType<WingShopListDisplayPopup>(true);
        const auto* state = VezezIvuDido_DataController::Instance.get();
        ASSERT_TRUE(skins && wings && state);
        // One button per catalogue entry, compared with the loaded data, so adding an item needs
        // no change here.
        EXPECT_EQ(skins->m_buttons.size(), state->m_skinData->m_shopItemData.size());
        EXPECT_EQ(wings->m_buttons.size(), state->m_wingShopData->m_wingShopItemData.size());

        Click("Skin Shop Button");
        EXPECT_TRUE(skins->isShow);
        Click("Wing Shop Button");
        EXPECT_TRUE(wings->isShow);
        // A negative id means no wing is worn, and the info zone must then be hidden. On the
        // second pass wing 0 is still worn, so the zone must show.
        EXPECT_EQ(wings->m_infoZone->activeSelf(), VezezIvuDido_DataController::UserCurrentWing() >= 0);

        // Refilled on each pass so the sum below starts from a known balance: a wing priced 200
        // must leave 800.
        coins->m_totalMoney = 1000;
        // The list button chooses which wing is on display; the popup's own button then buys that
        // one.
        wings->m_buttons[static_cast<size_t>(wing)]->m_selectButton->onClick.Invoke();
        wings->m_selectButton->onClick.Invoke();
        EXPECT_DOUBLE_EQ(coins->m_totalMoney, 1000 - wings->m_currentDisplay->m_itemPrice);
        EXPECT_EQ(VezezIvuDido_DataController::UserCurrentWing(), wing);
        EXPECT_TRUE(wings->m_selectedGraphic->activeInHierarchy());
        // The player wears it at once.
        ASSERT_TRUE(PlayerDataSetter::Instance && PlayerDataSetter::Instance->m_playerWings);
        EXPECT_EQ(PlayerDataSetter::Instance->m_playerWings->m_id, wing);
        ++wing;
    }
}

// Fly-to-space has no climb for wings to speed up: it sells skins only.
TEST_F(ShopPopupsTest, FlyToSpaceSellsSkinsAndNoWings) {
    OpenScene(FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    auto* skins = FindObjectOfType<SkinShopListDisplayPopup>(true);
    const auto* state = VezezIvuDido_DataController::Instance.get();
    ASSERT_TRUE(skins && state);
    EXPECT_EQ(skins->m_buttons.size(), state->m_skinData->m_shopItemData.size());
    Click("Skin Shop Button");
    EXPECT_TRUE(skins->isShow);
    EXPECT_EQ(FindObjectOfType<WingShopListDisplayPopup>(true), nullptr);
    EXPECT_EQ(GameObject::Find("Wing Shop Button"), nullptr);
}

}  // namespace
