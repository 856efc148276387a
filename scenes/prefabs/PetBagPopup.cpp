/*
 * Builds the pet bag from plain UI nodes and wires it to the data it shows. Build makes the pets
 * on the player, the popup frame and the bag on the frame's root, then helpers fill the card from
 * top to bottom: the info zone, the counters and the scrolling slot grid. The helpers keep nothing
 * themselves; they store pointers to the widgets in the popup and leave most texts empty at first.
 * FillWithSamplePets works on a finished result and puts its work off to a delayed call.
 */
#include "scenes/prefabs/PetBagPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/SO_Rarity.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetBag.h"
#include "game/UI/UIMenuButtons.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

namespace {

constexpr Vector2 kCardSize{680.0f, 1160.0f};
constexpr float kSlotSide = 112.0f;
constexpr float kSlotGap = 10.0f;
constexpr int kColumns = 5;
// Anchor at a parent's top left corner. With y pointing up, offsets from it run right with
// positive x and down with negative y.
const Vector2 kTopLeft(0.0f, 1.0f);

Image* Mark(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& at, const Vector2& size,
            const std::string& color) {
    return UIKit::Paint(*UIKit::Node(name, parent, anchor, at, size), Look::ColorOf(color));
}

// Returns a maker that builds one complete slot per call under the given parent. It captures the
// shared pointer by value, so the rarity data lives at least as long as the maker does and every
// slot points to the same data.
Prefab SlotTemplate(std::shared_ptr<const SO_Rarity> rarities) {
    return [rarities](Transform* parent) {
        GameObject* slot = UIKit::Node("Pet Slot", *parent, Vector2(0.5f), Vector2(0.0f), Vector2(kSlotSide));
        auto* button = slot->AddComponent<InventoryPetDisplayButton>();
        // The equipped frame sits behind the background and shows round its edge.
        button->m_selectedImage =
            UIKit::Paint(*UIKit::FullScreen("Equipped Frame", slot->transform()), Look::ColorOf("ui.accent"));
        GameObject* background = UIKit::FullScreen("Background", slot->transform());
        UIKit::Rect(*background).Stretch(Vector2(6.0f), Vector2(-6.0f));
        button->m_bg = UIKit::Paint(*background, Look::ColorOf("ui.card"), true);
        button->m_selectButton = background->AddComponent<ButtonEffectLogic>();
        button->m_displayImage = UIKit::Icon(
            *UIKit::Node("Icon", slot->transform(), Vector2(0.5f), Vector2(0.0f, 8.0f), Vector2(70.0f)), "");
        button->m_multiplierText =
            UIKit::LabelNode("Multiplier", slot->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 20.0f),
                             Vector2(kSlotSide, 28.0f), "", 22.0f, Look::ColorOf("ui.ink"));
        button->m_levelGraphic =
            Mark("Level", slot->transform(), kTopLeft, Vector2(24.0f, -22.0f), Vector2(36.0f, 30.0f), "gold");
        button->m_levelText = UIKit::Label(*UIKit::FullScreen("Number", button->m_levelGraphic->transform()), "", 20.0f,
                                           Look::ColorOf("ui.ink"));
        button->m_levelColors = {Look::ColorOf("gold"), Look::ColorOf("gold"), Look::ColorOf("gold.dark")};
        button->m_selectedTick =
            Mark("Tick", slot->transform(), Vector2(1.0f), Vector2(-20.0f, -20.0f), Vector2(26.0f), "ui.accent");
        button->m_lockedGraphic = Mark("Lock", slot->transform(), Vector2(1.0f, 0.0f), Vector2(-22.0f, 48.0f),
                                       Vector2(30.0f, 26.0f), "ui.ink");
        button->m_rarityData = rarities;
        return slot;
    };
}

// The selected pet: its picture on its rarity's colour, name, multiplier, craft count and the action buttons.
void BuildInfoZone(InventoryListDisplayPopup& popup, Transform& card) {
    // Positions are centres, so the card stacks without overlap: measured down from its top, this
    // zone covers 100 to 450, the counter row 455 to 525 and the slot area 540 to 1140 of the
    // 1160. Changing one height means moving the others.
    GameObject* zone = UIKit::Node("Info", card, Vector2(0.5f, 1.0f), Vector2(0.0f, -275.0f), Vector2(640.0f, 350.0f));
    UIKit::Paint(*zone, Look::ColorOf("ui.card"));
    Transform& info = zone->transform();
    GameObject* preview = UIKit::Node("Preview", info, kTopLeft, Vector2(120.0f, -115.0f), Vector2(210.0f));
    popup.m_previewBackground = UIKit::Paint(*preview, Look::ColorOf("ui.card"));
    popup.m_previewImage =
        UIKit::Icon(*UIKit::Node("Picture", preview->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(150.0f)), "");
    popup.m_level =
        Mark("Level", preview->transform(), kTopLeft, Vector2(34.0f, -28.0f), Vector2(52.0f, 40.0f), "gold");
    UIKit::Label(*UIKit::FullScreen("Number", popup.m_level->transform()), "", 28.0f, Look::ColorOf("ui.ink"));

    popup.m_name = UIKit::LabelNode("Name", info, kTopLeft, Vector2(440.0f, -40.0f), Vector2(380.0f, 56.0f), "", 40.0f,
                                    Look::ColorOf("ui.ink"), TextAnchor::MiddleLeft);
    popup.m_name->gameObject().AddComponent<TextAnimator>();
    UIKit::Icon(*UIKit::Node("Coin", info, kTopLeft, Vector2(274.0f, -110.0f), Vector2(48.0f)), "coin");
    popup.m_multiplierText =
        UIKit::LabelNode("Multiplier", info, kTopLeft, Vector2(460.0f, -110.0f), Vector2(320.0f, 56.0f), "", 44.0f,
                         Look::ColorOf("gold.dark"), TextAnchor::MiddleLeft);
    popup.m_craftText =
        UIKit::LabelNode("Craft Count", info, kTopLeft, Vector2(440.0f, -175.0f), Vector2(380.0f, 40.0f), "", 28.0f,
                         Look::ColorOf("ui.muted"), TextAnchor::MiddleLeft);

    const Vector2 buttonSize(145.0f, 76.0f);
    // Centres the four columns at x 87.5, 242.5, 397.5 and 552.5. Each button is 145 wide, so they
    // sit 10 apart and leave 15 free at both ends of the 640 wide zone.
    const auto at = [](int column) { return Vector2(87.5f + 155.0f * static_cast<float>(column), -300.0f); };
    popup.m_equipButton = UIKit::PushButton("Equip", info, kTopLeft, at(0), buttonSize, "Equip", "ui.accent", 30.0f);
    // Equip and Unequip share column 0, so they cover each other unless one is hidden. Neither is
    // hidden here.
    popup.m_unequipButton =
        UIKit::PushButton("Unequip", info, kTopLeft, at(0), buttonSize, "Unequip", "ui.muted", 28.0f);
    popup.m_craftButton = UIKit::PushButton("Craft", info, kTopLeft, at(1), buttonSize, "Craft", "ui.home", 30.0f);
    // One button with two faces: its own caption is empty, and the two labels made below are
    // handed over as objects so that either can be switched on in its place.
    ButtonEffectLogic* lock = UIKit::PushButton("Lock", info, kTopLeft, at(2), buttonSize, "", "ui.ink", 30.0f);
    popup.m_lockButton = lock;
    popup.m_lockObject =
        &UIKit::Label(*UIKit::FullScreen("Lock Face", lock->transform()), "Lock", 30.0f, Look::ColorOf("ui.text"))
             ->gameObject();
    popup.m_unlockObject =
        &UIKit::Label(*UIKit::FullScreen("Unlock Face", lock->transform()), "Unlock", 30.0f, Look::ColorOf("ui.text"))
             ->gameObject();
    popup.m_deleteButton = UIKit::PushButton("Remove", info, kTopLeft, at(3), buttonSize, "Remove", "ui.alert", 28.0f);
    popup.m_infoZone = zone;
    zone->SetActive(false);
}

// A count with a caption before it and the limit after it: "Equipped 2/3".
Text* Counter(const std::string& name, Transform& card, float x, const std::string& caption, int limit) {
    // The labels are placed around x so that the parts touch: with x = 160 the caption ends at
    // 160, the count runs from 160 to 200 aligned right, and the limit starts at 200, which makes
    // it read as one line.
    const float y = -490.0f;
    UIKit::LabelNode(name + " Caption", card, kTopLeft, Vector2(x - 70.0f, y), Vector2(140.0f, 50.0f), caption, 28.0f,
                     Look::ColorOf("ui.muted"), TextAnchor::MiddleRight);
    UIKit::LabelNode(name + " Limit", card, kTopLeft, Vector2(x + 80.0f, y), Vector2(80.0f, 50.0f),
                     "/" + std::to_string(limit), 32.0f, Look::ColorOf("ui.ink"), TextAnchor::MiddleLeft);
    return UIKit::LabelNode(name, card, kTopLeft, Vector2(x + 20.0f, y), Vector2(40.0f, 50.0f), "0", 32.0f,
                            Look::ColorOf("ui.ink"), TextAnchor::MiddleRight);
}

void BuildCounters(InventoryListDisplayPopup& popup, Transform& card) {
    popup.m_equippedAmount = Counter("Equipped", card, 160.0f, "Equipped", PetBag::kEquipSlots);
    popup.m_numOfPets = Counter("Pet Count", card, 380.0f, "Pets", PetBag::kSlots);
    popup.m_equipBestButton = UIKit::PushButton("Equip Best", card, kTopLeft, Vector2(580.0f, -490.0f),
                                                Vector2(170.0f, 70.0f), "Equip Best", "ui.accent", 28.0f);
}

// The scrolling grid the slots are made in.
Transform& BuildSlotArea(Transform& card) {
    GameObject* view =
        UIKit::Node("Slot View", card, Vector2(0.5f, 0.0f), Vector2(0.0f, 320.0f), Vector2(640.0f, 600.0f));
    UIKit::Paint(*view, Look::ColorOf("ui.panel"), true);
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIKit::FullScreen(PetBagPopup::kContentName, view->transform());
    // Pinned to the top edge and stretched to the view's width, with the pivot in the top left
    // corner, so that added height extends downwards and the first row stays at the top.
    UIKit::Rect(*content).SetPivot(kTopLeft);
    UIKit::Rect(*content).SetAnchors(kTopLeft, Vector2(1.0f));
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(kSlotSide);
    grid->spacing = Vector2(kSlotGap);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns fit the 640 wide view: 5 x 112 for the slots, 4 x 10 for the gaps and 2 x 15
    // for the padding make 630. A sixth column would overflow it.
    grid->constraintCount = kColumns;
    grid->padding = RectOffset{15.0f, 15.0f, 15.0f, 15.0f};
    grid->fitHeight = true;
    scroll->SetContent(&UIKit::Rect(*content));
    return content->transform();
}

}  // namespace

PetBagPopup PetBagPopup::Build(GameObject& player, ICharacterMotor* motor, HeightMoneyController* coins) {
    const World::BuildScope scope;
    PetBagPopup built;
    // The pets come first because the bag created below takes their assigner.
    built.pets = AvatarPets::Build(player, motor);
    VezezIvuDido_DataController& state = SceneGameState::Get();

    UIKit::PopupFrame frame;
    built.popup =
        UIKit::BuildPopup<InventoryListDisplayPopup>(kPopupName, UIKit::GameCanvas(), kCardSize, "Pets", &frame);
    built.bag = frame.root->AddComponent<PetBag>();
    built.bag->m_petAssigner = built.pets.assigner;
    built.bag->m_moneyController = coins;
    built.bag->m_dataController = &state;
    InventoryListDisplayPopup& popup = *built.popup;
    popup.m_bag = built.bag;
    BuildInfoZone(popup, *frame.card);
    BuildCounters(popup, *frame.card);
    popup.m_contentTransform = &BuildSlotArea(*frame.card);
    popup.m_slotTemplate = SlotTemplate(state.m_rarityData);

    built.openButton = UIKit::SideButton(kOpenButtonName, UIKit::Side::Right, 0, "Pets", "pet_0");
    UIMenuButtons& menu = UIKit::MenuButtons();
    // No click listener is added here; the menu receives the button and the popup as a pair and is
    // what ties them together.
    menu.m_inventory = built.openButton;
    menu.m_inventoryPopup = built.popup;
    popup.m_redDot = Mark("New Pet", built.openButton->transform(), Vector2(1.0f), Vector2(-12.0f, -12.0f),
                          Vector2(26.0f), "ui.alert");

    // The result is not used: the call is there to make sure the canvas has its list-popup
    // manager.
    UIKit::PopupCanvas();
    return built;
}

void PetBagPopup::FillWithSamplePets(bool open) const {
    // Handles are copied for the delayed call, which runs after this function has returned and
    // must not reach back into this struct; if the bag is destroyed in between, the call ends
    // quietly.
    const Ref<PetBag> filled = bag;
    const Ref<InventoryListDisplayPopup> shown = popup;
    // After the list-popup manager has loaded the bag, before the first frame's delayed calls end.
    openButton->Invoke(
        [filled, shown, open] {
            if (!filled) {
                return;
            }
            const VezezIvuDido_DataController* state = filled->m_dataController.get();
            if (!state || !state->m_petData) {
                return;
            }
            const std::vector<PetItem>& pets = state->m_petData->m_petItems;
            // (catalogue index, level, copies)
            constexpr int kSamples[][3] = {{14, 0, 1}, {11, 1, 1}, {8, 0, 2}, {6, 2, 1}, {4, 0, 3},
                                           {2, 1, 2},  {1, 0, 3},  {0, 0, 4}, {9, 0, 1}, {3, 0, 2}};
            for (const auto& [index, level, copies] : kSamples) {
                // Skips samples the catalogue is too short for: with 10 pets, indices 14 and 11
                // fall away and the other eight are still added.
                if (index < static_cast<int>(pets.size())) {
                    // Passes the address of the catalogue entry, not a copy, so the catalogue must
                    // stay in place while the bag uses it.
                    filled->AddPetItem({&pets[static_cast<size_t>(index)], level}, false, copies);
                }
            }
            filled->AutoSortAndEquipPet();
            if (open) {
                // Picks index 0 only after the sort, because that is what puts the strongest pet
                // there; the selection is set before Show.
                filled->SetCurrentButton(0);
                if (shown) {
                    shown->Show();
                }
            }
        },
        0.0f);
}
