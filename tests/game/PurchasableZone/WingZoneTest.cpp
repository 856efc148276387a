#include "engine/core/World.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableManager.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/UI/ListPopupManager.h"
#include "tests/game/PurchasableZone/ZoneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The map set-up, which the canvas's popup manager runs in its start before the first frame.
class MapSetUp : public Component {
public:
    Ref<WingPurchasableManager> m_manager;
    Ref<InteractPosHolder> m_map;
    void Start() override { m_manager->SetMap(*m_map); }
};

class WingZoneTest : public ZoneFixture {
protected:
    // A manager whose zones carry authored wings 2, 3 and 4; built as a scene builds, woken at the scope's end.
    void BuildZones(const std::vector<int>& mapIds = {}) {
        World::BuildScope scope;
        if (!mapIds.empty()) {
            // Made first, so its start would run before a start of the manager.
            auto* setUp = GameObject::Create("Map Set-up")->AddComponent<MapSetUp>();
            auto* map = GameObject::Create("Map")->AddComponent<InteractPosHolder>();
            map->m_wingsIds = mapIds;
            setUp->m_map = map;
            setUp->m_manager = managerRef = BuildManager();
            GameObject::Create("Game Canvas")->AddComponent<ListPopupManager>();
            return;
        }
        managerRef = BuildManager();
    }
    WingPurchasableManager* BuildManager() {
        auto* built = GameObject::Create("Wing Zones")->AddComponent<WingPurchasableManager>();
        for (int i = 0; i < 3; ++i) {
            MakeZone<WingPurchasableZone>("Wing Zone " + std::to_string(i), 10.0f * static_cast<float>(i),
                                          &built->transform())
                ->SetItemId(2 + i);
        }
        popup = MakePopup<UnlockWingPopup>("Wing Popup");
        popup->m_wingName = Label(*popup, "Name");
        popup->m_textAnim = Animator(*Label(*popup, "Rainbow"));
        popup->m_wingPrice = Label(*popup, "Price");
        popup->m_buyButton = Button(*popup, "Buy");
        popup->m_gemMoneyController = gems;
        built->m_wingPopup = popup;
        return built;
    }
    WingPurchasableZone& Zone(int i) { return *managerRef->m_wingZones.at(static_cast<size_t>(i)); }
    size_t Views(int wing) const {
        return service->m_wingDataHolder->m_items.at(static_cast<size_t>(wing)).m_items.size();
    }

    Ref<WingPurchasableManager> managerRef;
    UnlockWingPopup* popup = nullptr;
};

TEST_F(WingZoneTest, StartUpDressingComesBeforeTheFirstMapSetUp) {
    BuildZones({7});
    Frames(2);
    EXPECT_EQ(Zone(0).ItemId(), 7);
    EXPECT_TRUE(Zone(0).gameObject().activeSelf());
    EXPECT_FALSE(Zone(1).gameObject().activeSelf());
    EXPECT_FALSE(Zone(2).gameObject().activeSelf());
    // Each zone registered once: the re-dressed zone under its map wing only, the hidden ones under their
    // authored wings until a later map dresses them.
    EXPECT_EQ(Views(7), 1u);
    EXPECT_EQ(Views(2), 0u);
    EXPECT_EQ(Views(3), 1u);
    EXPECT_EQ(Views(4), 1u);
}

TEST_F(WingZoneTest, GemsBuyTheWingForEveryViewAndEquipIt) {
    BuildZones();
    GameObject* player = MakePlayer();
    std::vector<int> equipped;
    popup->OnWingEquipped.AddListener([&](int id) { equipped.push_back(id); });
    WalkTo(*player, Zone(1).transform().position());
    ASSERT_TRUE(popup->isShow);
    EXPECT_EQ(popup->m_wingPrice->text(), std::to_string(kWingGems));

    gems->m_totalMoney = kWingGems - 1;
    popup->Buy();
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(popup->isShow);
    EXPECT_FALSE(service->IsWingUnlocked(3));

    gems->m_totalMoney = kWingGems;
    popup->Buy();
    EXPECT_TRUE(service->IsWingUnlocked(3));
    EXPECT_EQ(VezezIvuDido_DataController::UserCurrentWing(), 3);
    EXPECT_EQ(equipped, std::vector<int>{3});
    EXPECT_FALSE(Zone(1).gameObject().activeSelf());
    EXPECT_FALSE(popup->isShow);
    EXPECT_DOUBLE_EQ(gems->m_totalMoney, 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "climb_buy_wing_with_gems_3"), events.end());

    // Another minigame names its wings boats.
    GameManager::Instance->miniGameIndex = 2;
    gems->m_totalMoney = kWingGems;
    ASSERT_TRUE(popup->SetWingData(Zone(2)));
    popup->Buy();
    EXPECT_NE(std::find(events.begin(), events.end(), "climb_buy_boat_with_gems_4"), events.end());
}

TEST_F(WingZoneTest, MapIdsDressTheZonesAndOwnedWingsStayHidden) {
    BuildZones();
    service->SetWingUnlock(9);
    managerRef->SetWingsIds({9, 10});
    EXPECT_FALSE(Zone(0).gameObject().activeSelf());
    EXPECT_TRUE(Zone(1).gameObject().activeSelf());
    EXPECT_FALSE(Zone(2).gameObject().activeSelf());
    EXPECT_EQ(Views(2), 0u);
    // The zone now showing wing 10 no longer follows its old wing 3.
    service->m_wingDataHolder->AutoFillWing(3);
    EXPECT_TRUE(Zone(1).gameObject().activeSelf());
    // A map naming more wings than there are zones is an authoring error: logged, the extra left out.
    managerRef->SetWingsIds({11, 12, 13, 14});
    EXPECT_TRUE(Logged("the map names 4 items for 3 zones", LogLevel::Warning));
    EXPECT_EQ(Zone(2).ItemId(), 13);
}

TEST_F(WingZoneTest, WingsAboveFifteenShowARainbowName) {
    BuildZones();
    managerRef->SetWingsIds({15, 16});
    ASSERT_TRUE(popup->SetWingData(Zone(0)));
    EXPECT_EQ(popup->m_wingName->text(), "W15");
    ASSERT_TRUE(popup->SetWingData(Zone(1)));
    EXPECT_EQ(popup->m_textAnim->text(), "<rainb>W16</rainb>");
}

}  // namespace
