/*
 * Checks how an EggsManager ties its stands to one hatch popup when a map's egg data arrives. The
 * fixture puts three stands, one of them inactive, under a root that is switched on only after the
 * manager has its popup. Each test passes in data built by Map, then reads the stands and the
 * hatcher's state. Unlocking a stand and calling OpenPopup both lead to the same popup, so isShow
 * and the hatcher's index tell which egg was opened.
 */
#include "game/Eggs/EggsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/HatchEggPopup.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EggsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* popupObject = GameObject::Create("Popup");
        popupObject->SetActive(false);
        hatcher = popupObject->AddComponent<EggHatcher>();
        popup = popupObject->AddComponent<HatchEggPopup>();
        popup->m_hatcher = hatcher;

        GameObject* root = GameObject::Create("Stands");
        root->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject* stand = GameObject::Create("Stand " + std::to_string(i), &root->transform());
            auto* zone = stand->AddComponent<EggPurchasableZone>();
            zone->m_text = UI::CreateObject("Price")->AddComponent<Text>();
            stands.push_back(zone);
        }
        // An inactive stand is still one of the manager's, in its place.
        stands[1]->gameObject().SetActive(false);
        manager = root->AddComponent<EggsManager>();
        manager->m_hatchPopup = popup;
        root->SetActive(true);
    }

    // The start value is the pet id where the map's first egg begins; each later egg begins five
    // ids further on, one id for each chance.
    static std::shared_ptr<const EggsData> Map(int start, std::vector<int64_t> prices) {
        auto map = std::make_shared<EggsData>();
        map->m_currentEggStart = start;
        for (const int64_t price : prices) {
            map->m_eggs.push_back({price});
        }
        map->m_chances = {40, 30, 15, 10, 5};
        return map;
    }

    EggHatcher* hatcher = nullptr;
    HatchEggPopup* popup = nullptr;
    EggsManager* manager = nullptr;
    std::vector<EggPurchasableZone*> stands;
};

TEST_F(EggsManagerTest, StandsAreNumberedInHierarchyOrderAndEachEntryOpensItsEgg) {
    ASSERT_EQ(manager->m_eggs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->m_eggs[static_cast<size_t>(i)].get(), stands[static_cast<size_t>(i)]);
        // The numbering also covers the inactive middle stand; skipping it would give the last
        // stand egg 1 instead of 2.
        EXPECT_EQ(stands[static_cast<size_t>(i)]->m_petData, i);
    }
    manager->SetEggsData(Map(0, {150, 1500, 8000}));
    stands[2]->UnlockDone();
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(hatcher->currentIndex(), 2);
    // Egg 2 of a map starting at 0 has its first cell at 0 + 2 * 5 = 10.
    EXPECT_EQ(hatcher->CellPetId(0), 10);
}

TEST_F(EggsManagerTest, AMapSwitchRewritesThePricesAndPutsAwayStandsTheMapLacks) {
    manager->SetEggsData(Map(0, {150, 1500, 8000}));
    stands[0]->UnlockDone();
    ASSERT_EQ(hatcher->currentIndex(), 0);

    manager->SetEggsData(Map(15, {2000, 9000}));
    // The index of -1 means no egg is open: the one chosen on the old map must not carry over.
    EXPECT_EQ(hatcher->currentIndex(), -1);
    EXPECT_EQ(stands[0]->m_text->text(), "2K");
    EXPECT_EQ(stands[1]->m_text->text(), "9K");
    // Two prices for three stands leave the last one without an egg, so it is switched off.
    EXPECT_FALSE(stands[2]->gameObject().activeSelf());

    // An egg the map lacks opens nothing and says so.
    popup->gameObject().SetActive(false);
    // The earlier unlock left the popup marked as shown, so the flag is cleared by hand before
    // testing the refusal.
    popup->isShow = false;
    manager->OpenPopup(2);
    EXPECT_FALSE(popup->isShow);
    EXPECT_TRUE(Logged("no egg 2", LogLevel::Error));

    manager->OpenPopup(1);
    // Start 15, egg 1, cell 4: 15 + 1 * 5 + 4 = 24.
    EXPECT_EQ(hatcher->CellPetId(4), 24);
    EXPECT_EQ(hatcher->price(), 9000);

    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetPosition({4.0f, 0.0f, -2.0f});
    // A null entry leaves its stand where it was, and the list may be shorter than the row of
    // stands.
    manager->SetEggPos({nullptr, &spot->transform()});
    EXPECT_EQ(stands[1]->transform().position(), Vector3(4.0f, 0.0f, -2.0f));
    EXPECT_EQ(stands[0]->transform().position(), Vector3(0.0f));
}

}  // namespace
