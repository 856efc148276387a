/*
 * Drives a PetBag through loading, equipping, crafting, removing, locking and overflowing, then
 * compares its slots with the other places that hold the same facts: the stacks, the stored
 * amounts, the wallet's multiplier and the avatar's models. BuildBag sets up these parts and has
 * to run before the other helpers, which read the pointers it sets. Equip, unequip, craft, remove
 * and lock take no position, so a test first picks one with SetCurrentButton. A stack's amount can
 * exceed the copies shown in slots, so the two are checked separately.
 */
#include "game/Pet/PetBag.h"

#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Data/PetItem.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetRenderer.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NoticeSlots.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Service = VezezIvuDido_DataController;
using Prefs = IdleGameBase_PrefData;

// Six kinds, base multipliers 1 to 6 in catalogue order.
constexpr const char* kPets = R"({"m_petItems": [
    {"name": "a", "adAmount": 1, "baseMultiplier": 1, "rarity": 0},
    {"name": "b", "adAmount": 1, "baseMultiplier": 2, "rarity": 1},
    {"name": "c", "adAmount": 1, "baseMultiplier": 3, "rarity": 2},
    {"name": "d", "adAmount": 1, "baseMultiplier": 4, "rarity": 3},
    {"name": "e", "adAmount": 1, "baseMultiplier": 5, "rarity": 4},
    {"name": "f", "adAmount": 1, "baseMultiplier": 6, "rarity": 0}]})";

class PetBagTest : public GameFixture {
protected:
    // What the wallet multiplies by with no pet equipped; the invariant check adds the equipped
    // pets to it.
    static constexpr double kBaseMultiplier = 1.0;

    // A scene with the game state (stored amounts as given), the coin wallet, the avatar's models and the bag.
    PetBag& BuildBag(const std::vector<std::pair<int, int>>& storedIdAndAmount = {}, int minigame = 0) {
        for (const auto& [id, amount] : storedIdAndAmount) {
            // SetPetAmount takes no minigame: the field set here decides which one the amount is
            // stored under, so it has to come first. Stored pets are level 0.
            Prefs::m_currentMinigame = minigame;
            Prefs::SetPetAmount(id, 0, amount);
        }
        // A test may call BuildBag several times; the manager from the first call is reused and
        // just gets a new index.
        if (!GameManager::Instance) {
            GameObject::Create("Game")->AddComponent<GameManager>();
        }
        GameManager::Instance->miniGameIndex = minigame;
        GameObject* state = GameObject::Create("State");
        // The object stays inactive until the catalogue is in place, so that activating it finds
        // m_petData already set.
        state->SetActive(false);
        service = state->AddComponent<Service>();
        service->m_petData = SO_PetItemDataV2::Parse(kPets, "pets");
        state->SetActive(true);

        wallet = GameObject::Create("Wallet")->AddComponent<MoneyController>();
        wallet->m_moneyMultiplier = kBaseMultiplier;

        GameObject* avatar = GameObject::Create("Avatar");
        avatar->SetActive(false);
        assigner = avatar->AddComponent<PetAssigner>();
        // One model per equip slot, in slot order; ModelsShown is later compared with Equipped
        // index by index.
        for (int i = 0; i < PetBag::kEquipSlots; ++i) {
            assigner->m_renderer.emplace_back(
                GameObject::Create("Pet" + std::to_string(i), &avatar->transform())->AddComponent<PetRenderer>());
        }
        avatar->SetActive(true);

        notify = &BuildNoticeSlots();

        bag = GameObject::Create("Bag")->AddComponent<PetBag>();
        bag->m_dataController = service;
        bag->m_moneyController = wallet;
        bag->m_petAssigner = assigner;
        // Filling the list comes last, after the bag has been given the service, wallet and
        // assigner.
        bag->InitList();
        return *bag;
    }

    // The pointer leads into the service's own list, so it belongs to the latest BuildBag call.
    // The id is not range-checked; the test catalogue has 0 to 5.
    const PetItem* Pet(int id) const { return &service->m_petData->m_petItems[static_cast<size_t>(id)]; }
    // Catalogue id of the pet in a position, -1 for an empty slot.
    int IdAt(int position) const {
        const InventoryPetItem* item = bag->slot(position).m_petItemData;
        return item ? service->m_petData->IndexOf(item->m_petItem) : -1;
    }
    std::vector<bool> Equipped() const {
        std::vector<bool> equipped;
        for (int i = 0; i < PetBag::kEquipSlots; ++i) {
            equipped.push_back(bag->slot(i).m_isEquipped);
        }
        return equipped;
    }
    std::vector<bool> ModelsShown() const {
        std::vector<bool> shown;
        for (const Ref<PetRenderer>& model : assigner->m_renderer) {
            shown.push_back(model->gameObject().activeSelf());
        }
        return shown;
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (size_t i = 0; i < notify->notifies.size(); ++i) {
            // Texts are taken from active notices alone, in slot order, so an empty result means
            // that none is showing.
            if (notify->notifies[i]->activeSelf()) {
                texts.push_back(notify->txtNotifies[i]->text());
            }
        }
        return texts;
    }
    // Multipliers add up: with ids 3, 2 and 1 equipped at level 0 the sum is 4 + 3 + 2 = 9, and
    // the wallet should stand at 10.
    double EquippedSum() const {
        double sum = 0;
        for (int i = 0; i < PetBag::kEquipSlots; ++i) {
            if (bag->slot(i).m_isEquipped) {
                sum += bag->slot(i).m_petItemData->m_currentMultiplier;
            }
        }
        return sum;
    }
    // The bag's whole shape after any operation.
    void ExpectInvariants() const {
        for (int i = 0; i < PetBag::kSlots; ++i) {
            const PetBagSlot& slot = bag->slot(i);
            EXPECT_EQ(slot.m_currentIndex, i);
            // Filled slots have to form one run from position 0 without gaps, which is why a plain
            // count can tell whether position i is filled.
            EXPECT_EQ(slot.filled(), i < bag->filledCount()) << i;
            if (i >= PetBag::kEquipSlots) {
                EXPECT_FALSE(slot.m_isEquipped) << i;
            }
            if (!slot.filled()) {
                EXPECT_FALSE(slot.m_isLocked) << i;
            }
        }
        int equipped = 0;
        for (bool e : Equipped()) {
            equipped += e ? 1 : 0;
        }
        EXPECT_EQ(bag->equippedCount(), equipped);
        // Compared with a tolerance, since a sum of doubles can differ in its last digits with the
        // order of the additions.
        EXPECT_NEAR(wallet->m_moneyMultiplier, kBaseMultiplier + EquippedSum(), 1e-9);
        EXPECT_EQ(ModelsShown(), Equipped());
        for (int id = 0; id < 6; ++id) {
            for (int level = 0; level <= PetBag::kMaxLevel; ++level) {
                // Storage is held against the stack's amount and not against the slots, as copies
                // without a slot count too. A stack that does not exist must read as 0 in storage.
                const InventoryPetItem* stack = bag->stack({Pet(id), level});
                EXPECT_EQ(Prefs::GetPetAmount(id, level), stack ? stack->m_amount : 0) << id << "/" << level;
            }
        }
    }

    Service* service = nullptr;
    MoneyController* wallet = nullptr;
    PetAssigner* assigner = nullptr;
    UINotify* notify = nullptr;
    PetBag* bag = nullptr;
};

TEST_F(PetBagTest, LoadingEquipsTheStrongestThree) {
    struct Case {
        std::vector<std::pair<int, int>> stored;
        std::vector<int> order;  // ids in positions 0, 1, 2...
        int equipped;
    };
    // The closing -1 in each order is the first empty slot, so the filled count is one less than
    // the list's length. In the last case two copies of id 1 take two positions and are equipped
    // separately.
    const std::vector<Case> cases = {
        {{}, {-1}, 0},
        {{{0, 1}, {2, 1}, {1, 1}}, {2, 1, 0, -1}, 3},
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {4, 3, 2, 1, 0, -1}, 3},
        {{{1, 2}}, {1, 1, -1}, 2},
    };
    // Each case is its own minigame, so its stored amounts stand apart.
    int minigame = 0;
    for (const Case& c : cases) {
        BuildBag(c.stored, ++minigame);
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(IdAt(static_cast<int>(i)), c.order[i]) << c.stored.size() << " at " << i;
        }
        EXPECT_EQ(bag->equippedCount(), c.equipped);
        EXPECT_EQ(bag->filledCount(), static_cast<int>(c.order.size()) - 1);
        EXPECT_EQ(bag->selected(), -1);
        ExpectInvariants();
    }
}

TEST_F(PetBagTest, EquippingFillsTheFreeEquipSlotOrReplacesTheWeakest) {
    // Four pets: ids 3, 2, 1 equipped, 0 in position 3.
    BuildBag({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    // The bag reads 3, 2, 1, 0. Equipping id 0 on request swaps it with id 1 in position 2,
    // although its multiplier of 1 is lower than the 2 it replaces. The selection follows the pet
    // to its new position.
    bag->SetCurrentButton(3);
    bag->EquipPet();
    EXPECT_EQ(IdAt(2), 0);  // the weakest equipped (id 1) gave its place
    EXPECT_EQ(IdAt(3), 1);
    EXPECT_EQ(Equipped(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(bag->selected(), 2);
    ExpectInvariants();

    // The bag now reads 3, 2, 0, 1. Unequipping leaves id 2 in position 1 and merely frees that
    // equip slot; equipping id 1 from position 3 then swaps the two.
    bag->SetCurrentButton(1);
    bag->UnequipPet();
    EXPECT_EQ(bag->currentEmptySlot(), 1);
    bag->SetCurrentButton(3);
    bag->EquipPet();
    EXPECT_EQ(IdAt(1), 1);
    EXPECT_EQ(IdAt(3), 2);
    ExpectInvariants();
}

TEST_F(PetBagTest, EqualWeakestReplacesTheEarlierPosition) {
    BuildBag({{3, 1}, {1, 2}, {0, 1}});  // 3, 1, 1 equipped; 0 in position 3
    bag->SetCurrentButton(3);
    bag->EquipPet();
    // Both copies of id 1 are equally weak at 2, so the one in position 1 gives way and the one in
    // position 2 stays equipped.
    EXPECT_EQ(IdAt(1), 0);
    EXPECT_EQ(IdAt(2), 1);
    EXPECT_TRUE(bag->slot(2).m_isEquipped);
    ExpectInvariants();
}

TEST_F(PetBagTest, EquippingAnEarlierPetMovesItToTheFreeSlot) {
    BuildBag({{0, 1}, {1, 1}, {2, 1}});  // 2, 1, 0
    bag->SetCurrentButton(0);
    bag->UnequipPet();
    bag->SetCurrentButton(2);
    bag->UnequipPet();
    // Positions 0 and 2 are both unequipped by now, and the slot reported as free is 2. So the pet
    // in position 0 is not equipped where it stands but trades places with id 0.
    EXPECT_EQ(bag->currentEmptySlot(), 2);
    bag->SetCurrentButton(0);
    bag->EquipPet();
    EXPECT_EQ(IdAt(2), 2);
    EXPECT_TRUE(bag->slot(2).m_isEquipped);
    EXPECT_EQ(IdAt(0), 0);
    EXPECT_FALSE(bag->slot(0).m_isEquipped);
    ExpectInvariants();
}

TEST_F(PetBagTest, CraftingTurnsThreeIntoOneOfTheNextLevel) {
    struct Case {
        int amount;
        int level;
        bool crafts;
    };
    int minigame = 0;
    // Three copies are needed, so two do not craft. Three at level 2 do not either, there being no
    // level above it: adding a pet at level 3 is refused too. Four at level 1 craft and leave one
    // over.
    for (const Case c : {Case{3, 0, true}, Case{2, 0, false}, Case{3, 2, false}, Case{4, 1, true}}) {
        BuildBag({}, ++minigame);
        bag->AddPetItem({Pet(2), c.level}, true, c.amount);
        bag->AutoSortAndEquipPet();
        // Position 1 is filled in each case, the smallest amount being two copies.
        bag->SetCurrentButton(1);
        bag->SwitchLockCurrentPet();  // locks do not hold a stack back from crafting
        bag->CraftCurrentPet();
        const InventoryPetItem* next = bag->stack({Pet(2), c.level + 1});
        if (c.crafts) {
            ASSERT_NE(next, nullptr) << c.amount << "/" << c.level;
            EXPECT_EQ(next->m_amount, 1);
            // Id 2 has base 3, so level 1 gives about 3 x 1.2 = 3.6 and level 2 about 3 x 1.4 =
            // 4.2. The factor is worked out in float and then widened because the comparison is
            // exact; doubles throughout would differ in the last digits.
            EXPECT_EQ(next->m_currentMultiplier,
                      3.0 * static_cast<double>(static_cast<float>(c.level + 1) * 0.2f + 1.0f));
            EXPECT_EQ(bag->stack({Pet(2), c.level})->m_amount, c.amount - 3);
            // Three copies go and one comes, a net loss of two. The new pet is selected in the
            // last filled position.
            EXPECT_EQ(bag->filledCount(), c.amount - 2);
            EXPECT_EQ(bag->selected(), bag->filledCount() - 1);
        } else {
            EXPECT_EQ(next, nullptr);
            EXPECT_EQ(bag->filledCount(), c.amount);
            // A refused craft leaves the lock where it was put.
            EXPECT_TRUE(bag->slot(1).m_isLocked);
        }
        ExpectInvariants();
    }
}

TEST_F(PetBagTest, RemovingTakesTheFirstUnlockedCopyAndReSorts) {
    BuildBag();
    // Id 0 is added fifth and last, so its two copies stand apart, in positions 4 and 9, with four
    // copies of id 1 between them.
    for (int id : {5, 4, 3, 2, 0, 1, 1, 1, 1, 0}) {
        bag->AddPetItem({Pet(id), 0}, true, 1);
    }
    bag->SetCurrentButton(9);
    bag->RemoveCurrentPet();
    EXPECT_EQ(bag->stack({Pet(0), 0})->m_amount, 1);
    EXPECT_EQ(bag->filledCount(), 9);
    // The order is now 5, 4, 3, 2, 1, 1, 1, 1, 0. Taking the copy from position 9 without sorting
    // would have left id 1 here.
    EXPECT_EQ(IdAt(8), 0);  // one copy of id 0 is left, sorted last
    EXPECT_EQ(bag->selected(), 0);
    ExpectInvariants();
}

TEST_F(PetBagTest, TheLockProtectsThePetItIsOn) {
    BuildBag();
    for (int id : {5, 4, 3, 2, 0, 1, 1, 1, 1, 0}) {
        bag->AddPetItem({Pet(id), 0}, true, 1);
    }
    bag->SetCurrentButton(4);
    bag->SwitchLockCurrentPet();
    // The selected copy is itself locked, so the removal is refused with a notice and all ten pets
    // stay.
    bag->RemoveCurrentPet();
    EXPECT_EQ(Notices(), (std::vector<std::string>{PetBag::PET_LOCKED}));
    EXPECT_EQ(bag->filledCount(), 10);

    // Removing the unlocked copy of the same stack leaves the locked one alone.
    bag->SetCurrentButton(9);
    bag->RemoveCurrentPet();
    EXPECT_EQ(bag->stack({Pet(0), 0})->m_amount, 1);
    // The locked pet is searched for because a removal sorts the bag again and may move it; the
    // lock has to move with the pet and not stay on position 4.
    int locked = -1;
    for (int i = 0; i < bag->filledCount(); ++i) {
        if (bag->slot(i).m_isLocked) {
            locked = i;
        }
    }
    ASSERT_NE(locked, -1);
    EXPECT_EQ(IdAt(locked), 0);
    ExpectInvariants();
}

TEST_F(PetBagTest, AnEmptiedSlotIsNeverLockedForTheNextPet) {
    BuildBag();
    bag->AddPetItem({Pet(0), 0}, true, 3);
    for (int i = 0; i < 3; ++i) {
        bag->SetCurrentButton(i);
        bag->SwitchLockCurrentPet();
    }
    // All three locked copies are used up by one craft, which leaves a single pet and empties two
    // slots that had been locked. The two pets added next land there and would show as locked if
    // the flags had stayed behind.
    bag->SetCurrentButton(0);
    bag->CraftCurrentPet();
    bag->AddPetItem({Pet(1), 0}, true, 2);
    for (int i = 0; i < bag->filledCount(); ++i) {
        EXPECT_FALSE(bag->slot(i).m_isLocked) << i;
    }
    ExpectInvariants();
}

TEST_F(PetBagTest, CopiesBeyondTheSlotsAreCountedAndStored) {
    BuildBag();
    bag->AddPetItem({Pet(1), 0}, true, PetBag::kSlots - 2);
    EXPECT_FALSE(bag->IsFull());
    EXPECT_TRUE(Notices().empty());
    // Two slots are left for five copies, so three get no slot. They must still count in the stack
    // and in storage, and the notice comes now that the bag is full.
    bag->AddPetItem({Pet(0), 0}, true, 5);
    EXPECT_EQ(bag->filledCount(), PetBag::kSlots);
    EXPECT_EQ(bag->stack({Pet(0), 0})->m_amount, 5);
    EXPECT_EQ(Prefs::GetPetAmount(0, 0), 5);
    EXPECT_TRUE(bag->IsFull());
    EXPECT_EQ(Notices(), (std::vector<std::string>{UINotify::BAG_FULL}));
}

TEST_F(PetBagTest, AStoredCountAtTheTopOfItsRangeStaysThereWhenMoreAreAdded) {
    // Each sum is beyond what an int can hold, for example INT32_MAX - 1 + 5, so the amount has to
    // stop at INT32_MAX in both the stack and storage instead of wrapping to a negative number.
    const std::pair<int, int> cases[] = {{INT32_MAX, 1}, {INT32_MAX - 1, 5}, {INT32_MAX, INT32_MAX}};
    int minigame = 0;
    for (const auto& [stored, added] : cases) {
        BuildBag({{0, stored}}, ++minigame);
        bag->AddPetItem({Pet(0), 0}, true, added);
        EXPECT_EQ(bag->stack({Pet(0), 0})->m_amount, INT32_MAX) << stored << " + " << added;
        EXPECT_EQ(Prefs::GetPetAmount(0, 0), INT32_MAX) << stored << " + " << added;
    }
}

TEST_F(PetBagTest, CopiesWithoutASlotTakeTheSlotsThatAreFreedStrongestFirst) {
    BuildBag();
    // Id 0 takes every slot, which leaves the three copies of id 1 and the one of id 2 counted but
    // hidden.
    bag->AddPetItem({Pet(0), 0}, true, PetBag::kSlots);
    bag->AddPetItem({Pet(1), 0}, true, 3);
    bag->AddPetItem({Pet(2), 0}, true, 1);
    ASSERT_EQ(bag->filledCount(), PetBag::kSlots);
    bag->SetCurrentButton(PetBag::kSlots - 1);
    bag->RemoveCurrentPet();
    EXPECT_EQ(bag->filledCount(), PetBag::kSlots);
    EXPECT_EQ(IdAt(0), 2);  // the one free slot went to the strongest hidden copy
    // A craft frees two slots for the rest, and the crafted pet still finds its slot.
    bag->SetCurrentButton(PetBag::kSlots - 1);
    bag->CraftCurrentPet();
    EXPECT_EQ(bag->filledCount(), PetBag::kSlots);
    EXPECT_NE(bag->stack({Pet(0), 1}), nullptr);
    // Crafting takes three copies of id 0 and puts one pet back, so two of the three copies of id
    // 1 get a slot and the third stays hidden.
    int shownOf1 = 0;
    for (int i = 0; i < PetBag::kSlots; ++i) {
        shownOf1 += IdAt(i) == 1 ? 1 : 0;
    }
    EXPECT_EQ(shownOf1, 2);
    ExpectInvariants();
}

TEST_F(PetBagTest, TheNewPetMarkComesWithAnAddAndGoesWhenShown) {
    BuildBag({{1, 1}});
    // Showing the bag first makes sure the mark is off before the add that should set it.
    bag->Show();
    EXPECT_FALSE(bag->redDot());
    bag->AddPetItem({Pet(2), 0}, false, 1);
    EXPECT_TRUE(bag->redDot());
    bag->Show();
    EXPECT_FALSE(bag->redDot());
}

TEST_F(PetBagTest, BadAddsChangeNothing) {
    BuildBag();
    // In turn: no pet, an amount of zero, a negative amount, a level above the highest, and the
    // removal of a pet the bag does not hold.
    bag->AddPetItem({nullptr, 0}, true, 2);
    bag->AddPetItem({Pet(1), 0}, true, 0);
    bag->AddPetItem({Pet(1), 0}, true, -3);
    bag->AddPetItem({Pet(1), 3}, true, 1);
    bag->RemovePetItem({Pet(2), 0}, 1);
    EXPECT_EQ(bag->filledCount(), 0);
    // Nothing is selected here, so these three must do nothing. kSlots is one past the last
    // position, and asking for it must not select anything.
    bag->EquipPet();
    bag->CraftCurrentPet();
    bag->RemoveCurrentPet();
    bag->SetCurrentButton(PetBag::kSlots);
    EXPECT_EQ(bag->selected(), -1);
    ExpectInvariants();
}

TEST_F(PetBagTest, AmountsAreStoredPerMinigame) {
    BuildBag({}, 1);
    bag->AddPetItem({Pet(3), 0}, true, 2);
    bag->SetCurrentButton(0);
    bag->RemoveCurrentPet();
    EXPECT_EQ(Prefs::GetPetAmount(3, 0), 1);
    // Switching the field alone changes which amount is read. Nothing was stored for minigame 0,
    // so it reads 0 while minigame 1 keeps its one pet.
    Prefs::m_currentMinigame = 0;
    EXPECT_EQ(Prefs::GetPetAmount(3, 0), 0);
}

TEST_F(PetBagTest, RandomOperationsKeepTheBagWhole) {
    BuildBag({{0, 4}, {1, 2}, {4, 1}});
    // The fixed seed repeats the same run in the same build, so the step number in a failure
    // message can be reached again.
    std::mt19937 random(20);
    for (int step = 0; step < 400; ++step) {
        // The bag starts with 4 + 2 + 1 = 7 pets, so positions 7 to 11 also try empty slots at
        // first.
        const int position = static_cast<int>(random() % 12);
        bag->SetCurrentButton(position);
        switch (random() % 7) {
        case 0:
            bag->AddPetItem({Pet(static_cast<int>(random() % 6)), static_cast<int>(random() % 3)}, true,
                            1 + static_cast<int>(random() % 3));
            break;
        case 1: bag->EquipPet(); break;
        case 2: bag->UnequipPet(); break;
        case 3: bag->CraftCurrentPet(); break;
        case 4: bag->RemoveCurrentPet(); break;
        case 5: bag->SwitchLockCurrentPet(); break;
        default: bag->AutoSortAndEquipPet(); break;
        }
        ExpectInvariants();
        // A failed EXPECT does not end a test, so the loop checks for one itself and stops at the
        // first step that broke the bag, before later steps add failures that merely follow from
        // it.
        if (HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

}  // namespace
