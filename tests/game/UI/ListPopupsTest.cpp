/*
 * Runs list popups, their item buttons and the manager that sets them up on small object trees
 * built in each test. RecordingList replaces a popup's set-up steps with entries in one shared
 * log, so the manager test can compare the whole sequence of calls at once. The other two tests
 * follow a single item from the call that shows it to the sprite or click event that comes out.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/Data/DisplayItem.h"
#include "game/UI/ListDisplayItemButton.h"
#include "game/UI/ListDisplayPopup.h"
#include "game/UI/ListPopupManager.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/TeleportPopup.h"
#include "tests/support/EngineFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item : DisplayItem {
    explicit Item(std::string icon) { m_displayIcon = std::move(icon); }
};

// A function-local static outlives each test, so the fixture has to empty it in SetUp or entries
// from an earlier test would break the order check.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Only the two set-up hooks are overridden; DisplayData stays the real one, which the preview test
// relies on.
class RecordingList : public ListDisplayPopup {
public:
    void InitList() override { Calls().push_back(gameObject().name() + ".InitList"); }
    void InitButtons() override { Calls().push_back(gameObject().name() + ".InitButtons"); }
};

class ListPopupsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
};

TEST_F(ListPopupsTest, PreviewHidesWithoutAnItemAndComesBackWithOne) {
    GameObject* root = UI::CreateObject("List");
    auto* list = root->AddComponent<RecordingList>();
    list->m_previewImage = UI::CreateObject("Preview", &root->transform())->AddComponent<Image>();
    const Item cat("pet_cat");
    list->DisplayData(nullptr);
    EXPECT_FALSE(list->m_previewImage->enabled());
    list->DisplayData(&cat);
    EXPECT_TRUE(list->m_previewImage->enabled());
    EXPECT_EQ(list->m_previewImage->sprite().name, "pet_cat");
}

TEST_F(ListPopupsTest, AClickReportsTheItemShownAtClickTime) {
    GameObject* object = UI::CreateObject("Button");
    auto* select = object->AddComponent<ButtonEffectLogic>();
    auto* button = object->AddComponent<ListDisplayItemButton>();
    button->m_selectButton = select;
    button->m_displayImage = UI::CreateObject("Icon", &object->transform())->AddComponent<Image>();
    std::vector<const DisplayItem*> clicked;
    button->OnClickAction.AddListener([&](const DisplayItem* item) { clicked.push_back(item); });
    const Item first("a");
    const Item second("b");

    // InitButton runs once with the first item, then SetButtonGraphic swaps in the second. The
    // click must report the second, so an item captured at InitButton would fail here. A click
    // with no item still raises the event, with null.
    button->InitButton(&first);
    button->SetButtonGraphic(&second);
    select->onClick.Invoke();
    button->SetButtonGraphic(nullptr);
    EXPECT_FALSE(button->m_displayImage->enabled());
    select->onClick.Invoke();
    EXPECT_EQ(clicked, (std::vector<const DisplayItem*>{&second, nullptr}));
}

TEST_F(ListPopupsTest, ManagerSetsUpListsThenRewardsThenMapThenStaminaOnce) {
    GameObject* canvas = UI::CreateObject("Game Canvas");
    for (const char* name : {"Bag", "Shop"}) {
        GameObject* popup = UI::CreateObject(name, &canvas->transform());
        popup->AddComponent<RecordingList>();
        // Deactivated before the manager exists, so the manager has to find inactive children as
        // well.
        popup->SetActive(false);
    }
    GameObject* teleport = UI::CreateObject("Teleport", &canvas->transform());
    teleport->AddComponent<TeleportPopup>();
    teleport->SetActive(false);
    auto* manager = canvas->AddComponent<ListPopupManager>();
    // Several frames run so that a repeated set-up would show as extra entries in the log.
    Frames(3);
    // Set-up goes in two passes: every popup gets its buttons before the first list is filled, in
    // sibling order within each pass.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Bag.InitButtons", "Shop.InitButtons", "Bag.InitList", "Shop.InitList"}));
    EXPECT_EQ(manager->m_listDisplayPopups.size(), 2u);
    EXPECT_TRUE(manager->m_teleportPopup);
    // The scene lacks the other two and goes on: it says so for the rewards, which every minigame has; only the
    // climb-and-jump mode has the stamina offer, so its absence is no news.
    EXPECT_FALSE(manager->m_rewardPopup);
    EXPECT_TRUE(Logged("no RewardItemManager", LogLevel::Warning));
    EXPECT_FALSE(Logged("no StaminaPopup", LogLevel::Warning));
}

}  // namespace
