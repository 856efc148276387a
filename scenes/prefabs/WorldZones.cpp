/*
 * Builds the three purchasable zones of a map, each under its own manager, and the unlock popups
 * those managers open. One zone template serves skins, wings and pets; what differs is the number
 * of tier rings and the function that turns an item id into a mesh. The popups share a face, a
 * price line and a button row, and each is given the money controller it charges. Build ties it
 * together in a fixed order: zones, their manager, the popups, then the links from managers to
 * popups.
 */
#include "scenes/prefabs/WorldZones.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/PurchasableZone/PetPurchasableManager.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/SkinPurchasableManager.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableManager.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PetModels.h"
#include "scenes/prefabs/models/ZoneModels.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>
#include <vector>

namespace {

// The items the zones show until the map set-up gives them their map's.
constexpr int kFirstWingId = 3;
// The pet zone's mesh function reads this id as an index into the pet catalogue when there is one.
constexpr int kFirstPetId = 4;

// Walks the player into the skin zone once the map is laid out.
class SkinPopupOpener : public Component {
public:
    // Runs for a single frame: Update comes after the scene's build, so the zone exists by then.
    // The component removes itself whether or not a zone was found, so the popup is not forced
    // open again.
    void Update() override {
        if (auto* zone = FindObjectOfType<SkinPurchasableZone>()) {
            zone->TryUnlock();
        }
        Destroy(this);
    }
};

// A zone on its pad: the trigger, a ring per tier (all off until the zone picks one) and the item's model.
template <class Zone>
Zone* BuildZone(const char* name, Transform& manager, int tiers,
                std::function<std::shared_ptr<const Mesh>(int)> model) {
    // Makes a finished zone under its manager's transform and returns it, so the caller can go on
    // to set an item id. The scale on the root enlarges pad, rings and item together.
    GameObject* object = GameObject::Create(name, &manager);
    object->transform().SetLocalScale(Vector3(WorldZones::kZoneScale));
    ModelObject::Create("Pad", ZoneModels::Pad(), "prop", &object->transform());
    auto* box = object->AddComponent<BoxCollider>();
    // Raising the centre by half the size rests the box on the pad instead of sinking it halfway:
    // 2.6 / 2 = 1.3, so it spans 0 to 2.6 in the zone's local units.
    box->SetCenter({0.0f, WorldZones::kTriggerSize * 0.5f, 0.0f});
    box->SetSize(Vector3(WorldZones::kTriggerSize));
    box->SetIsTrigger(true);
    auto* zone = object->AddComponent<Zone>();
    for (int tier = 0; tier < tiers; ++tier) {
        GameObject* ring = ModelObject::Create("Ring " + std::to_string(tier), ZoneModels::Ring(tier), "zoneRing",
                                               &object->transform());
        ring->SetActive(false);
        // Rings are appended in tier order, so the index in this list is the tier.
        zone->m_ringParticles.emplace_back(ring);
    }
    // The mesh for id 0 is a placeholder; the zone keeps the mesh filter and the mesh function,
    // which is what it needs to show another item later.
    GameObject* item =
        ModelObject::Create("Item", model(0), "character", &object->transform(), {0.0f, ZoneModels::kItemHeight, 0.0f});
    // Facing the player coming from the camera side.
    item->transform().SetLocalRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
    zone->m_meshFilter = item->GetComponent<MeshFilter>();
    // The move has to stay after the model(0) call above, since a moved-from function can't be
    // relied on to be callable.
    zone->m_modelOf = std::move(model);
    return zone;
}

// The popup's picture, name and the line under it.
struct Face {
    Image* icon = nullptr;
    Text* name = nullptr;
    TextAnimator* rainbow = nullptr;
};

// Lays the shared upper part of a card, measured down from its top edge: the picture at -210 and
// the name at -350. The price line follows at -420. The name starts empty, and the text animator
// sits on the same object as the name.
Face BuildFace(Transform& card) {
    Face face;
    GameObject* tile = UIKit::Node("Icon", card, {0.5f, 1.0f}, {0.0f, -210.0f}, {200.0f, 200.0f});
    face.icon = UIKit::Paint(*tile, Look::ColorOf("ui.home"));
    face.name = UIKit::LabelNode("Name", card, {0.5f, 1.0f}, {0.0f, -350.0f}, {440.0f, 60.0f}, "", 40.0f,
                                 Look::ColorOf("ui.ink"));
    face.rainbow = face.name->gameObject().AddComponent<TextAnimator>();
    return face;
}

// An icon and an amount side by side, as the price lines show.
Text* PriceLine(const char* name, Transform& card, const char* icon) {
    // Returns the amount text, not the line. The line is the text's direct parent, and the skin
    // popup counts on that to reach the whole row.
    GameObject* line = UIKit::Node(name, card, {0.5f, 1.0f}, {0.0f, -420.0f}, {300.0f, 56.0f});
    UIKit::Icon(*UIKit::Node("Currency", line->transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {48.0f, 48.0f}), icon);
    return UIKit::LabelNode("Amount", line->transform(), {0.5f, 0.5f}, {30.0f, 0.0f}, {220.0f, 56.0f}, "", 38.0f,
                            Look::ColorOf("ui.ink"));
}

constexpr float kButtonsY = 70.0f;
const Vector2 kPopupSize(540.0f, 620.0f);
const Vector2 kButtonSize(210.0f, 90.0f);

// The buy button, captioned `buy`, beside the one that puts the offer off, at the foot of the popup's card.
template <class Popup>
void BuyOrLater(Popup& popup, Transform& card, const char* buy) {
    // The buttons are 210 wide and sit 120 to either side of the middle, which leaves a gap of 2 x
    // 120 - 210 = 30 between them.
    popup.m_buyButton = UIKit::PushButton("Buy", card, {0.5f, 0.0f}, {-120.0f, kButtonsY}, kButtonSize, buy);
    popup.m_cancelButton =
        UIKit::PushButton("Cancel", card, {0.5f, 0.0f}, {120.0f, kButtonsY}, kButtonSize, "LATER", "ui.muted");
}

UnlockSkinPopup* BuildSkinPopup(MoneyController* coins) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<UnlockSkinPopup>("Unlock Skin Popup", UIKit::GameCanvas(), kPopupSize, "NEW SKIN", &frame);
    const Face face = BuildFace(*frame.card);
    popup->m_image = face.icon;
    popup->m_name = face.name;
    popup->m_textAnim = face.rainbow;
    // Takes the same spot as the coin price line, so the two are alternatives and only one should
    // be visible at a time.
    Text* ads = UIKit::LabelNode("Ad Watch", *frame.card, {0.5f, 1.0f}, {0.0f, -420.0f}, {300.0f, 56.0f}, "", 38.0f,
                                 Look::ColorOf("ui.ink"));
    popup->m_adWatch = &ads->gameObject();
    popup->m_adAmount = ads;
    popup->m_moneyPrice = PriceLine("Money Buy", *frame.card, "coin");
    // Steps up from the amount to its row, so that hiding the price takes the coin icon with it.
    popup->m_moneyBuy = &popup->m_moneyPrice->transform().parent()->gameObject();
    BuyOrLater(*popup, *frame.card, "GET");
    popup->m_moneyController = coins;
    return popup;
}

UnlockWingPopup* BuildWingPopup(MoneyController* gems) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<UnlockWingPopup>("Unlock Wing Popup", UIKit::GameCanvas(), kPopupSize, "NEW WINGS", &frame);
    const Face face = BuildFace(*frame.card);
    popup->m_wingImage = face.icon;
    popup->m_wingName = face.name;
    popup->m_textAnim = face.rainbow;
    popup->m_wingPrice = PriceLine("Gem Price", *frame.card, "gem");
    BuyOrLater(*popup, *frame.card, "BUY");
    popup->m_gemMoneyController = gems;
    return popup;
}

UnlockPetPopup* BuildPetPopup(MoneyController* gems) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<UnlockPetPopup>("Unlock Pet Popup", UIKit::GameCanvas(), kPopupSize, "NEW PET", &frame);
    const Face face = BuildFace(*frame.card);
    popup->m_petImage = face.icon;
    popup->m_petName = face.name;
    popup->m_textAnim = face.rainbow;
    popup->m_petPrice = PriceLine("Gem Price", *frame.card, "gem");
    // The pet popup offers two ways to pay, so it fills both button places itself and has no LATER
    // button; the frame's close button is the way out.
    popup->m_buyWithGemButton =
        UIKit::PushButton("Buy With Gems", *frame.card, {0.5f, 0.0f}, {-120.0f, kButtonsY}, kButtonSize, "GEMS");
    popup->m_buyWithAdsButton =
        UIKit::PushButton("Buy With Ads", *frame.card, {0.5f, 0.0f}, {120.0f, kButtonsY}, kButtonSize, "");
    // The popup is built hidden, so the caption is looked up among inactive objects too.
    popup->m_petAdAmount = popup->m_buyWithAdsButton->GetComponentInChildren<Text>(true);
    popup->m_gemMoneyController = gems;
    return popup;
}

}  // namespace

WorldZones WorldZones::Build(const WorldZonesSettings& settings) {
    WorldZones zones;
    zones.state = &SceneGameState::Get();
    // The mesh function of the pet zone captures this shared pointer by value, so the catalogue
    // lives as long as the zone may ask for a mesh.
    const std::shared_ptr<const SO_PetItemDataV2> pets = zones.state->m_petData;

    // The managers collect their zones when they wake, so the zones are built under them first.
    GameObject* skinRoot = GameObject::Create("Skin Zones");
    // Only the skin zone is given no starting item id here.
    BuildZone<SkinPurchasableZone>(kSkinZoneName, skinRoot->transform(), 2, &ZoneModels::SkinFigure);
    zones.skins = skinRoot->AddComponent<SkinPurchasableManager>();
    GameObject* wingRoot = GameObject::Create("Wing Zones");
    BuildZone<WingPurchasableZone>(kWingZoneName, wingRoot->transform(), 2, &ZoneModels::Wings)
        ->SetItemId(kFirstWingId);
    zones.wings = wingRoot->AddComponent<WingPurchasableManager>();
    GameObject* petRoot = GameObject::Create("Pet Zones");
    BuildZone<PetPurchasableZone>(kPetZoneName, petRoot->transform(), 3, [pets](int id) {
        // An id outside the catalogue, or no catalogue at all, falls back to a mesh built from the
        // id alone. With 4 entries, ids 0 to 3 use the catalogue's mesh name and id 4 takes the
        // fallback.
        const bool known = pets && id >= 0 && id < static_cast<int>(pets->m_petItems.size());
        return known ? PetModels::ForName(pets->m_petItems[static_cast<size_t>(id)].m_mesh) : PetModels::Build(id);
    })->SetItemId(kFirstPetId);
    zones.pets = petRoot->AddComponent<PetPurchasableManager>();

    zones.skinPopup = BuildSkinPopup(settings.coins);
    zones.wingPopup = BuildWingPopup(settings.gems);
    // A wing bought in the world is worn at once, as one bought in the shop.
    zones.wingPopup->OnWingEquipped.AddListener(*zones.wingPopup, [](int id) {
        // A scene may have no data setter, in which case nothing is put on here.
        if (PlayerDataSetter* setter = PlayerDataSetter::Instance.get()) {
            setter->AssignPlayerWings(id);
        }
    });
    zones.petPopup = BuildPetPopup(settings.gems);
    // The managers exist before the popups do, so the links are made last.
    zones.skins->m_skinPopup = zones.skinPopup;
    zones.wings->m_wingPopup = zones.wingPopup;
    zones.pets->m_petPopup = zones.petPopup;

    // Called for its effect: it adds the popup manager to the canvas if there is none, by which
    // time the three popups are already its children.
    UIKit::PopupCanvas();
    return zones;
}

// The opener needs an object of its own to get an Update; only the component is destroyed
// afterwards, and the empty object stays.
void WorldZones::OpenSkinPopupAtStart() { GameObject::Create("Skin Popup Opener")->AddComponent<SkinPopupOpener>(); }
