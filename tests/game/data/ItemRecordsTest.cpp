/*
 * Checks how shop, wing, pet and rarity catalogues are read from JSON text and what the loaders
 * refuse. Each catalogue's Parse takes the text and a source name and throws DataAssetError on a
 * bad field, while LoadDefault reads the data the game ships with. Pets and Pet build pet
 * catalogues of a chosen length, so the size limit can be tried on both sides. Records are told
 * apart by address, so the tests look them up inside the loaded catalogue and not through copies.
 */
#include "engine/data/DataAssetError.h"
#include "game/Data/InventoryPetItem.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/SO_Rarity.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/SO_WingShopData.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace {

// The extra text lands after the last field and before the closing brace, so it has to start with
// its own comma.
std::string Pet(const std::string& extra = "") {
    return R"({"name": "Pup", "adAmount": 3, "baseMultiplier": 0.5, "rarity": 1)" + extra + "}";
}

// Writes count - 1 plain rows, each with a trailing comma, and then last without one: a count of
// 41 gives 40 rows plus last. A count of 0 still yields one row.
std::string Pets(int count, const std::string& last) {
    std::string rows;
    for (int i = 0; i + 1 < count; ++i) {
        rows += Pet() + ",";
    }
    return R"({"m_petItems": [)" + rows + last + "]}";
}

TEST(ItemRecords, BagStackMultiplierFollowsItsLevel) {
    PetItem pet;
    pet.m_baseMultiplier = 2.5;
    pet.m_displayIcon = "pup";
    const InventoryPetItem level0(pet, 0, 1);
    const InventoryPetItem level2(pet, 2, 3);
    EXPECT_EQ(level0.m_currentMultiplier, 2.5);
    // The level factor is worked out in float and only then widened, and this exact comparison
    // needs the same steps. Level 2 gives 1.4f, slightly under 1.4, so the product falls just
    // short of 3.5 and the next check allows a tolerance.
    EXPECT_EQ(level2.m_currentMultiplier, 2.5 * static_cast<double>(2 * 0.2f + 1.0f));
    EXPECT_NEAR(level2.m_currentMultiplier, 3.5, 1e-6);
    EXPECT_EQ(level2.m_displayIcon, "pup");
    // The stack points at the record it was built from, so the pet has to outlive it.
    EXPECT_EQ(level2.m_petItem, &pet);
    EXPECT_EQ(level2.m_amount, 3);
}

TEST(ItemRecords, MultipliersAndPricesReadAsWrittenToDoublePrecision) {
    struct Case {
        const char* text;
        double value;
    };
    // 1.1 and 0.3 change if they pass through a float, 123456789.25 needs more digits than a float
    // holds, and 1e300 is beyond its range.
    const Case cases[] = {{"1.1", 1.1}, {"0.3", 0.3}, {"123456789.25", 123456789.25}, {"1e300", 1e300}};
    for (const Case& c : cases) {
        const auto pets = SO_PetItemDataV2::Parse(
            R"({"m_petItems": [{"name": "Pup", "adAmount": 3, "rarity": 1, "baseMultiplier": )" + std::string(c.text) +
                "}]}",
            "pets.json");
        EXPECT_EQ(pets->m_petItems[0].m_baseMultiplier, c.value) << c.text;
        const auto skins = SO_ShopData::Parse(R"({"m_shopItemData": [{"name": "s", "adAmount": 0, "price": )" +
                                                  std::string(c.text) + "}]}",
                                              "skins.json");
        EXPECT_EQ(skins->m_shopItemData[0].m_itemPrice, c.value) << c.text;
    }
}

TEST(ItemRecords, EqualRecordsAreDifferentKeys) {
    const auto pets = SO_PetItemDataV2::Parse(Pets(2, Pet()), "pets.json");
    std::unordered_map<const ShopItem*, int> ids;
    ids[&pets->m_petItems[0]] = 0;
    ids[&pets->m_petItems[1]] = 1;
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(pets->IndexOf(&pets->m_petItems[1]), 1);
    // The copy has equal fields but another address, so IndexOf answers -1 for it.
    PetItem copy = pets->m_petItems[1];
    EXPECT_EQ(pets->IndexOf(&copy), -1);
}

TEST(ItemRecords, ShippedCataloguesLoad) {
    const auto skins = SO_ShopData::LoadDefault();
    const auto wings = SO_WingShopData::LoadDefault();
    const auto pets = SO_PetItemDataV2::LoadDefault();
    const auto rarities = SO_Rarity::LoadDefault();
    EXPECT_FALSE(skins->m_shopItemData.empty());
    EXPECT_GE(wings->m_wingShopItemData.size(), 10u);  // bots are dressed from the first ten
    EXPECT_FALSE(pets->m_petItems.empty());
    EXPECT_LE(pets->m_petItems.size(), 40u);
    // Five colours match the rarity range 0 to 4 that pets may use: a pet with rarity 5 is refused
    // below.
    EXPECT_EQ(rarities->m_rarityColors.size(), 5u);
}

TEST(ItemRecords, ACatalogueThatWouldBreakTheGameIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void()> load;
        const char* field;
    };
    const Case cases[] = {
        {"pet ad count 0",
         [] {
             SO_PetItemDataV2::Parse(
                 R"({"m_petItems": [{"name": "a", "adAmount": 0, "baseMultiplier": 1, "rarity": 0}]})", "p");
         },
         "adAmount"},
        {"pet multiplier 0",
         [] {
             SO_PetItemDataV2::Parse(
                 R"({"m_petItems": [{"name": "a", "adAmount": 1, "baseMultiplier": 0, "rarity": 0}]})", "p");
         },
         "baseMultiplier"},
        {"pet multiplier negative",
         [] {
             SO_PetItemDataV2::Parse(
                 R"({"m_petItems": [{"name": "a", "adAmount": 1, "baseMultiplier": -1, "rarity": 0}]})", "p");
         },
         "baseMultiplier"},
        {"rarity 5",
         [] {
             SO_PetItemDataV2::Parse(
                 R"({"m_petItems": [{"name": "a", "adAmount": 1, "baseMultiplier": 1, "rarity": 5}]})", "p");
         },
         "rarity"},
        {"rarity -1",
         [] {
             SO_PetItemDataV2::Parse(
                 R"({"m_petItems": [{"name": "a", "adAmount": 1, "baseMultiplier": 1, "rarity": -1}]})", "p");
         },
         "rarity"},
        {"41 pets", [] { SO_PetItemDataV2::Parse(Pets(41, Pet()), "p"); }, "m_petItems"},
        {"wing ad count 0",
         [] {
             SO_WingShopData::Parse(R"({"m_wingShopItemData": [{"name": "w", "adAmount": 0, "climbSpeed": 1}]})", "w");
         },
         "adAmount"},
        {"skin 1 ad count 0",
         [] {
             // Both skins have ad count 0, but the refusal is due to the second: a first skin with
             // 0 loads, as the next test shows.
             SO_ShopData::Parse(R"({"m_shopItemData": [{"name": "a", "adAmount": 0}, {"name": "b", "adAmount": 0}]})",
                                "s");
         },
         "adAmount"},
        {"negative price",
         [] { SO_ShopData::Parse(R"({"m_shopItemData": [{"name": "a", "adAmount": 1, "price": -5}]})", "s"); },
         "price"},
        {"four rarities", [] { SO_Rarity::Parse(R"({"m_rarityColors": [{"rarity": "a", "color": "#FFFFFF"}]})", "r"); },
         "m_rarityColors"},
    };
    // ADD_FAILURE does not leave the loop, so the remaining cases still run. An exception of
    // another type is not caught here and fails the test.
    for (const Case& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const DataAssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(ItemRecords, TheAlwaysOwnedFirstSkinNeedsNoAds) {
    const auto skins =
        SO_ShopData::Parse(R"({"m_shopItemData": [{"name": "a", "adAmount": 0}, {"name": "b", "adAmount": 2}]})", "s");
    ASSERT_EQ(skins->m_shopItemData.size(), 2u);
    EXPECT_EQ(skins->m_shopItemData[1].m_itemAdAmount, 2);
}

// The largest catalogue accepted; one more pet is the "41 pets" case above.
TEST(ItemRecords, FortyPetsFit) { EXPECT_EQ(SO_PetItemDataV2::Parse(Pets(40, Pet()), "p")->m_petItems.size(), 40u); }

}  // namespace
