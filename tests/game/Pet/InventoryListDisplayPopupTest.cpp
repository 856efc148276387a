/*
 * Drives the pet bag's popup through its buttons and checks that the list, the preview, the
 * avatar's models, the coin multiplier and the stored amounts agree. Open writes the starting
 * amounts to preferences first, then builds the game state, wallet and avatar, and last the popup
 * with its PetBag, so that the bag finds everything when it loads. Presses invoke the click events
 * directly. The bag's changes then reach the slot buttons, which Shown turns into short names that
 * the tests compare in list order.
 */
#include "game/Pet/InventoryListDisplayPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "engine/ui/UI.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_Rarity.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetBag.h"
#include "game/Pet/PetRenderer.h"
#include "game/UI/ListPopupManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NoticeSlots.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Prefs = IdleGameBase_PrefData;

// Base multipliers 1, 2.7, 3, 4 and a top-rarity pet of 0.5.
constexpr const char* kPets = R"({"m_petItems": [
    {"name": "Ant", "icon": "pet_0", "adAmount": 1, "baseMultiplier": 1, "rarity": 0},
    {"name": "Bee", "icon": "pet_1", "adAmount": 1, "baseMultiplier": 2.7, "rarity": 1},
    {"name": "Cat", "icon": "pet_2", "adAmount": 1, "baseMultiplier": 3, "rarity": 2},
    {"name": "Dog", "icon": "pet_3", "adAmount": 1, "baseMultiplier": 4, "rarity": 3},
    {"name": "Eel", "icon": "pet_4", "adAmount": 1, "baseMultiplier": 0.5, "rarity": 4}]})";
// The entries stand in the order of the rarity numbers in the pet table, so a pet of rarity 1 gets
// slot_1 and one of rarity 4 the last entry.
constexpr const char* kRarities = R"({"m_rarityColors": [
    {"rarity": "Common", "color": "#FFFFFFFF", "buttonSprite": "slot_0"},
    {"rarity": "Rare", "color": "#3FA9F5FF", "buttonSprite": "slot_1"},
    {"rarity": "Epic", "color": "#B05CFFFF", "buttonSprite": "slot_2"},
    {"rarity": "Legendary", "color": "#F5BF03FF", "buttonSprite": "slot_3"},
    {"rarity": "Mythic", "color": "#FF4FD8FF", "buttonSprite": "slot_4"}]})";

ButtonEffectLogic* Button(const std::string& name, Transform& parent) {
    GameObject* object = UI::CreateObject(name, &parent);
    object->AddComponent<Image>();
    return object->AddComponent<ButtonEffectLogic>();
}
Text* Label(const std::string& name, Transform& parent) {
    return UI::CreateObject(name, &parent)->AddComponent<Text>();
}
Image* Picture(const std::string& name, Transform& parent) {
    return UI::CreateObject(name, &parent)->AddComponent<Image>();
}

// Builds one slot with all its parts linked except the rarity data, which the template in Open
// fills in. The level number is a child of the level graphic, so hiding the graphic hides both.
InventoryPetDisplayButton* Slot(Transform* parent) {
    GameObject* slot = UI::CreateObject("Slot", parent);
    auto* button = slot->AddComponent<InventoryPetDisplayButton>();
    button->m_bg = slot->AddComponent<Image>();
    button->m_selectButton = slot->AddComponent<ButtonEffectLogic>();
    button->m_displayImage = Picture("Icon", slot->transform());
    button->m_multiplierText = Label("Multiplier", slot->transform());
    button->m_levelGraphic = Picture("Level", slot->transform());
    button->m_levelText = Label("Number", button->m_levelGraphic->transform());
    button->m_selectedImage = Picture("Frame", slot->transform());
    button->m_selectedTick = Picture("Tick", slot->transform());
    button->m_lockedGraphic = Picture("Lock", slot->transform());
    return button;
}

// The popup on a canvas with its list-popup manager, as a scene carries it, over the game state, the coin
// wallet and the avatar's pet models.
class InventoryListDisplayPopupTest : public GameFixture {
protected:
    // Each pair is a pet id and how many of that pet are stored at level 0. Call it once per test,
    // before using any of the fixture's pointers, which are null until then.
    void Open(const std::vector<std::pair<int, int>>& storedIdAndAmount) {
        for (const auto& [id, amount] : storedIdAndAmount) {
            Prefs::SetPetAmount(id, 0, amount);
        }
        GameObject::Create("Game")->AddComponent<GameManager>();
        GameObject* state = GameObject::Create("State");
        // The state object stays inactive until both tables are parsed, so the service does not
        // come to life without its pet and rarity data.
        state->SetActive(false);
        service = state->AddComponent<VezezIvuDido_DataController>();
        service->m_petData = SO_PetItemDataV2::Parse(kPets, "pets");
        service->m_rarityData = SO_Rarity::Parse(kRarities, "rarities");
        state->SetActive(true);
        wallet = GameObject::Create("Wallet")->AddComponent<MoneyController>();
        // A base of 1 makes the expected totals easy to read: 1 plus the multipliers of the
        // equipped pets.
        wallet->m_moneyMultiplier = 1.0;
        GameObject* avatar = GameObject::Create("Avatar");
        assigner = avatar->AddComponent<PetAssigner>();
        // One model per equip slot; the tests compare three flags, one for each of these models in
        // slot order.
        for (int i = 0; i < PetBag::kEquipSlots; ++i) {
            assigner->m_renderer.emplace_back(
                GameObject::Create("Pet" + std::to_string(i), &avatar->transform())->AddComponent<PetRenderer>());
        }
        // Called by hand because the component was added to the avatar before any model existed;
        // only now is the renderer list filled.
        assigner->Awake();
        BuildNotices();

        GameObject* canvas = UI::CreateCanvas("Game Canvas", 10);
        GameObject* root = UI::CreateObject("Bag", &canvas->transform());
        // The popup is put together while inactive, with its bag on the same object, and its
        // references are all set before the frame at the end.
        root->SetActive(false);
        popup = root->AddComponent<InventoryListDisplayPopup>();
        bag = root->AddComponent<PetBag>();
        bag->m_dataController = service;
        bag->m_moneyController = wallet;
        bag->m_petAssigner = assigner;
        popup->m_bag = bag;
        Transform& card = root->transform();
        popup->m_contentTransform = &UI::CreateObject("Content", &card)->transform();
        const auto rarities = service->m_rarityData;
        // The template captures the rarity table itself, so each slot the popup makes shares the
        // one the service uses.
        popup->m_slotTemplate = [rarities](Transform* parent) {
            InventoryPetDisplayButton* slot = Slot(parent);
            slot->m_rarityData = rarities;
            return &slot->gameObject();
        };
        popup->m_equipButton = Button("Equip", card);
        popup->m_unequipButton = Button("Unequip", card);
        popup->m_craftButton = Button("Craft", card);
        popup->m_equipBestButton = Button("Best", card);
        popup->m_deleteButton = Button("Remove", card);
        popup->m_lockButton = Button("Lock", card);
        // The lock button has two faces: the lock face shows for a pet that can be locked, the
        // unlock face for one that already is.
        popup->m_lockObject = UI::CreateObject("Lock Face", &popup->m_lockButton->transform());
        popup->m_unlockObject = UI::CreateObject("Unlock Face", &popup->m_lockButton->transform());
        popup->m_infoZone = UI::CreateObject("Info", &card);
        popup->m_name = Label("Name", card);
        popup->m_name->gameObject().AddComponent<TextAnimator>();
        popup->m_multiplierText = Label("Boost", card);
        popup->m_craftText = Label("Craft Count", card);
        popup->m_numOfPets = Label("Count", card);
        popup->m_equippedAmount = Label("Equipped", card);
        popup->m_previewImage = Picture("Preview", card);
        popup->m_previewBackground = Picture("Preview Background", card);
        popup->m_level = Picture("Level", card);
        // The new-pet mark hangs on the canvas and not on the bag's root, so it can be seen while
        // the popup is closed.
        popup->m_redDot = Picture("New", canvas->transform());
        // The manager is added once the popup is under the canvas and fully linked; the Step that
        // follows gives the new components their first frame.
        canvas->AddComponent<ListPopupManager>();
        Step();
    }

    void BuildNotices() { notify = &BuildNoticeSlots(); }

    // Uses at, so a position past the list throws and fails the test instead of reading stray
    // memory.
    InventoryPetDisplayButton& At(int position) const { return *popup->buttons().at(static_cast<size_t>(position)); }
    // Invokes the event without any pointer or hit test, so the button's visibility has to be
    // checked separately.
    static void Press(const Ref<ButtonEffectLogic>& button) { button->onClick.Invoke(); }
    void Click(int position) const { At(position).m_selectButton->onClick.Invoke(); }
    // The pet names the slot buttons show in list order, up to the first hidden one.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Stops at the first hidden button, as used slots come first in the list. A star marks an
        // equipped pet, so one comparison covers both order and equipment.
        for (const Ref<InventoryPetDisplayButton>& button : popup->buttons()) {
            if (!button->gameObject().activeSelf()) {
                break;
            }
            names.push_back(button->m_petItemData->m_petItem->m_itemName + (button->m_isEquipped ? "*" : ""));
        }
        return names;
    }
    std::vector<bool> ModelsShown() const {
        std::vector<bool> shown;
        for (const Ref<PetRenderer>& model : assigner->m_renderer) {
            shown.push_back(model->gameObject().activeSelf());
        }
        return shown;
    }
    // Looks only at notices that are showing, since a slot that is switched off may still hold an
    // older text.
    bool Noticed(const std::string& text) const {
        for (size_t i = 0; i < notify->notifies.size(); ++i) {
            if (notify->notifies[i]->activeSelf() && notify->txtNotifies[i]->text() == text) {
                return true;
            }
        }
        return false;
    }
    // Pet ids are positions in the pet table: 0 is Ant and 4 is Eel. The pointer stays owned by
    // the service's table.
    const PetItem* Pet(int id) const { return &service->m_petData->m_petItems[static_cast<size_t>(id)]; }

    VezezIvuDido_DataController* service = nullptr;
    MoneyController* wallet = nullptr;
    PetAssigner* assigner = nullptr;
    UINotify* notify = nullptr;
    InventoryListDisplayPopup* popup = nullptr;
    PetBag* bag = nullptr;
};

TEST_F(InventoryListDisplayPopupTest, ListsTheStoredPetsStrongestFirstAndFollowsAddsFromElsewhere) {
    Open({{0, 1}, {1, 2}, {3, 1}});
    ASSERT_EQ(popup->buttons().size(), static_cast<size_t>(PetBag::kSlots));
    // Two copies of Bee take two buttons. The three strongest are equipped at the start, 4, 2.7
    // and 2.7, which leaves Ant out.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Bee*", "Bee*", "Ant"}));
    EXPECT_EQ(popup->m_numOfPets->text(), "4");
    EXPECT_EQ(popup->m_equippedAmount->text(), "3");
    EXPECT_FALSE(popup->m_infoZone->activeSelf());
    EXPECT_EQ(ModelsShown(), (std::vector<bool>{true, true, true}));
    // 1 + 4 + 2.7 + 2.7 = 10.4: both copies of Bee count, and Ant adds nothing while it is not
    // equipped.
    EXPECT_NEAR(wallet->m_moneyMultiplier, 1.0 + 4.0 + 2.7 + 2.7, 1e-6);
    // Slots show their rarity's background and the multiplier with one decimal.
    EXPECT_EQ(At(1).m_bg->sprite().name, "slot_1");
    EXPECT_EQ(At(1).m_multiplierText->text(), "2.7");
    EXPECT_TRUE(At(0).m_selectedImage->enabled());
    EXPECT_FALSE(At(3).m_selectedTick->enabled());

    // A hatch adds while the popup is closed: the list and the new-pet mark follow; opening clears the mark.
    bag->AddPetItem({Pet(2), 0}, true, 1);
    // Cat, at 3, is stronger than Bee but goes to the end without being equipped; an added pet
    // does not sort the list again or push an equipped one out.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Bee*", "Bee*", "Ant", "Cat"}));
    EXPECT_EQ(popup->m_numOfPets->text(), "5");
    EXPECT_TRUE(popup->m_redDot->enabled());
    popup->Show();
    EXPECT_FALSE(popup->m_redDot->enabled());
}

TEST_F(InventoryListDisplayPopupTest, SelectingShowsThePetAndEquipButtonsSwapTheWeakestAndThePetsOnTheAvatar) {
    Open({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    // Strongest first, the list reads Dog, Cat, Bee, Ant, with Ant alone not equipped, so position
    // 1 is Cat.
    Click(1);  // Cat
    EXPECT_TRUE(popup->m_infoZone->activeSelf());
    EXPECT_EQ(popup->m_name->text(), "Cat");
    EXPECT_EQ(popup->m_craftText->text(), "Craft to Big(1 / 3)");
    EXPECT_FALSE(popup->m_equipButton->gameObject().activeSelf());
    EXPECT_TRUE(popup->m_unequipButton->gameObject().activeSelf());
    EXPECT_EQ(popup->m_previewImage->sprite().name, "pet_2");

    Click(2);  // Bee: the preview shows the integer part, the slot one decimal
    // The fraction is cut off, not rounded: 2.7 shows as 2, where rounding would give 3.
    EXPECT_EQ(popup->m_multiplierText->text(), "2");
    EXPECT_EQ(At(2).m_multiplierText->text(), "2.7");

    Click(3);  // Ant replaces the weakest equipped pet (Bee)
    EXPECT_TRUE(popup->m_equipButton->gameObject().activeSelf());
    Press(popup->m_equipButton);
    // With all three slots taken, equipping swaps: Ant moves into Bee's place and Bee into Ant's,
    // and the other two stay put.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Cat*", "Ant*", "Bee"}));
    EXPECT_NEAR(wallet->m_moneyMultiplier, 1.0 + 4.0 + 3.0 + 1.0, 1e-6);
    // The selection stays with the pet, not with the position clicked: Ant moved from 3 to 2 and
    // is still the one shown.
    EXPECT_EQ(popup->m_name->text(), "Ant");
    EXPECT_TRUE(popup->m_unequipButton->gameObject().activeSelf());

    Press(popup->m_unequipButton);
    // Unequipping leaves Ant in its place in the list and lowers the multiplier from 9 to 8.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Cat*", "Ant", "Bee"}));
    EXPECT_EQ(ModelsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(popup->m_equippedAmount->text(), "2");
    EXPECT_NEAR(wallet->m_moneyMultiplier, 1.0 + 4.0 + 3.0, 1e-6);

    Press(popup->m_equipBestButton);
    // Equipping the best brings back 4, 3 and 2.7, which puts Bee ahead of Ant again and fills the
    // third model.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Cat*", "Bee*", "Ant"}));
    EXPECT_EQ(ModelsShown(), (std::vector<bool>{true, true, true}));
}

TEST_F(InventoryListDisplayPopupTest, TheTopRarityNameIsRainbowText) {
    // A single Eel, the one pet of rarity 4, whose name gets the tags that the text animator on
    // the label reads.
    Open({{4, 1}});
    Click(0);
    EXPECT_EQ(popup->m_name->text(), "<rainb>Eel</rainb>");
}

TEST_F(InventoryListDisplayPopupTest, CraftButtonTurnsThreeIntoOneOfTheNextLevel) {
    Open({{0, 3}, {3, 1}});
    Click(1);
    // The count takes in equipped and spare copies alike: next to Dog two Ants are equipped and
    // one is not, which makes three.
    EXPECT_EQ(popup->m_craftText->text(), "Craft to Big(3 / 3)");
    Press(popup->m_craftButton);
    // Three Ants become one, so four pets end as two, and the crafted one takes an equipped slot.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Ant*"}));
    EXPECT_EQ(At(1).m_petItemData->m_level, 1);
    EXPECT_TRUE(At(1).m_levelGraphic->gameObject().activeSelf());
    // The level graphic shows only above level 0, so Dog has none.
    EXPECT_FALSE(At(0).m_levelGraphic->gameObject().activeSelf());
    EXPECT_EQ(At(1).m_levelText->text(), "1");
    EXPECT_EQ(popup->m_numOfPets->text(), "2");
    // The crafted pet is selected; one of it cannot be crafted again.
    EXPECT_TRUE(popup->m_level->gameObject().activeSelf());
    EXPECT_EQ(popup->m_craftText->text(), "Craft to Big(1 / 3)");
    // One pet of level 1 is short of the three needed, so this press must change neither the list
    // nor the store.
    Press(popup->m_craftButton);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Ant*"}));
    // Amounts are stored by pet id and level: the three at level 0 are gone and one stands at
    // level 1.
    EXPECT_EQ(Prefs::GetPetAmount(0, 1), 1);
    EXPECT_EQ(Prefs::GetPetAmount(0, 0), 0);
}

TEST_F(InventoryListDisplayPopupTest, ALockedPetCannotBeRemovedUntilUnlocked) {
    Open({{0, 1}, {3, 1}});
    Click(1);
    // The lock face is up because the stored pet starts unlocked.
    EXPECT_TRUE(popup->m_lockObject->activeSelf());
    Press(popup->m_lockButton);
    EXPECT_TRUE(At(1).m_lockedGraphic->gameObject().activeSelf());
    EXPECT_TRUE(popup->m_unlockObject->activeSelf());
    EXPECT_FALSE(popup->m_lockObject->activeSelf());

    Press(popup->m_deleteButton);
    // The refused removal leaves the list as it was and tells the player why through a notice.
    EXPECT_TRUE(Noticed(PetBag::PET_LOCKED));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*", "Ant*"}));

    // The same button undoes the lock, after which the same removal goes through.
    Press(popup->m_lockButton);
    Press(popup->m_deleteButton);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dog*"}));
    // The list keeps its full number of buttons; the one that Ant leaves is hidden, with its lock
    // mark cleared so that a later pet does not inherit it.
    EXPECT_FALSE(At(1).gameObject().activeSelf());
    EXPECT_FALSE(At(1).m_lockedGraphic->gameObject().activeSelf());
    // Ant was equipped, so removing it also takes its model off the avatar, and its stored amount
    // drops to 0.
    EXPECT_EQ(ModelsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Prefs::GetPetAmount(0, 0), 0);
    EXPECT_EQ(popup->m_numOfPets->text(), "1");
}

}  // namespace
