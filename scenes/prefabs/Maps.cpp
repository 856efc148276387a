/*
 * Turns the maps table into map worlds and connects them to the controller, popup, side button and
 * teleport zone. Build first reads the table into shared map records, then gives them their eggs,
 * world objects and spot layout. The popup and the returned struct hold the same records, so what
 * BuildWorld writes into a map is seen through both. The controller gets its managers by searching
 * the scene, which is why they must exist before Build runs. The side button opens the popup
 * through a checked handle, and the zone holds a pointer to the popup.
 */
#include "scenes/prefabs/Maps.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/data/DataAssetError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/MeshKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AI/AIPetSetter.h"
#include "game/AI/BotSpawner.h"
#include "game/Eggs/EggsData.h"
#include "game/Eggs/EggsManager.h"
#include "game/Maps/MapController.h"
#include "game/Maps/MapData_SO.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/PetPurchasableManager.h"
#include "game/PurchasableZone/SkinPurchasableManager.h"
#include "game/PurchasableZone/TeleportPurchasableZone.h"
#include "game/PurchasableZone/WingPurchasableManager.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "scenes/prefabs/models/MapModels.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/ZoneModels.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

namespace {

const Vector2 kPopupSize(600.0f, 820.0f);
const Vector2 kEntrySize(520.0f, 190.0f);
constexpr float kFirstEntryY = -95.0f;
// Distance from one entry to the next: with entries 190 high it leaves a gap of 20 between
// neighbours.
constexpr float kEntryStep = 210.0f;
// Edge of the zone's cubic trigger in the zone's local units. Half of it is also used as the
// centre height, so the box runs from 0 up to 2.6 instead of sinking half below the pad.
constexpr float kZoneTrigger = 2.6f;

// Moves the loaded locations into shared records, keeping table order; that order later decides
// which eggs a map gets and the number in its world's name.
std::vector<std::shared_ptr<TeleportLocation>> ReadMaps(const std::string& table) {
    std::vector<std::shared_ptr<TeleportLocation>> maps;
    try {
        for (TeleportLocation& map : MapData_SO::Load(table).m_locations) {
            maps.push_back(std::make_shared<TeleportLocation>(std::move(map)));
        }
    } catch (const DataAssetError& error) {
        // A table error is logged and ends in an empty list, so the loop in Build runs zero times
        // while the controller, popup and zone are still made. Exceptions of other types pass
        // through to the caller.
        Debug::LogError(error.what());
        maps.clear();
    }
    return maps;
}

// Makes one named child per point and returns them in point order, so index i of the result
// belongs to points[i]. An empty list of points gives an empty result.
std::vector<Ref<Transform>> Spots(const char* name, Transform& parent, const std::vector<Vector3>& points) {
    std::vector<Ref<Transform>> spots;
    for (const Vector3& point : points) {
        GameObject* spot = GameObject::Create(name, &parent);
        spot->transform().SetPosition(point);
        spots.emplace_back(&spot->transform());
    }
    return spots;
}

// The map's world, inactive until the map switcher enters it, with its cup spot and zone layout.
void BuildWorld(TeleportLocation& map, int index, const MapsSettings& settings) {
    GameObject* world = GameObject::Create("Map " + std::to_string(index) + " " + map.m_name);
    // The tower trim sits inside this test too, so a map with an empty look or a ground side of 0
    // gets no trim even when a tower base is set.
    if (settings.groundSide > 0.0f && !map.m_look.empty()) {
        ModelObject::Create("Ground", MapModels::Ground(map.m_look, settings.groundSide), "mapGround",
                            &world->transform(), settings.lookCentre);
        ModelObject::Create("Scenery", MapModels::Scenery(map.m_look, settings.lookCentre), "scenery",
                            &world->transform());
        if (settings.towerBase) {
            ModelObject::Create("Tower Trim", MapModels::TowerTrim(map.m_look, settings.towerWidth), "scenery",
                                &world->transform(), *settings.towerBase);
        }
    }
    // The holder carries positions and ids side by side. The map record keeps a pointer to it, so
    // it has to live as long as the record is used.
    auto* holder = world->AddComponent<InteractPosHolder>();
    holder->m_eggPos = Spots("Egg Spot", world->transform(), map.m_eggPoints);
    holder->m_petPos = Spots("Pet Spot", world->transform(), map.m_petPoints);
    holder->m_wingPos = Spots("Wing Spot", world->transform(), map.m_wingPoints);
    holder->m_skinPos = Spots("Skin Spot", world->transform(), map.m_skinPoints);
    holder->m_petIds = map.m_petIds;
    holder->m_wingsIds = map.m_wingsIds;
    holder->m_skinIds = map.m_skinIds;
    // Calling front() is valid because the list passed in holds exactly one point, so Spots
    // returns exactly one transform.
    map.m_cupPos = Spots("Cup Spot", world->transform(), {map.m_cupPoint}).front();
    map.m_posHolder = holder;
    map.m_locationObject = world;
    world->SetActive(false);
}

// One entry: the map's picture and name, the cup price with the buy label while locked, "GO" once unlocked.
GameObject* BuildEntry(Transform* parent) {
    // Counts the parent's children before this entry is added, so the entries stack downwards: the
    // first lands at -95, the second at -305, the third at -515. The parent must hold nothing but
    // entries, or the stack starts too low.
    const float y = kFirstEntryY - kEntryStep * static_cast<float>(parent->childCount());
    ButtonEffectLogic* button =
        UIKit::PushButton(Maps::kEntryName, *parent, {0.5f, 1.0f}, {0.0f, y}, kEntrySize, "", "ui.home");
    Transform& root = button->transform();
    auto* entry = button->gameObject().AddComponent<TeleportItemButtonAddon>();
    entry->m_teleportButton = button;
    GameObject* picture = UIKit::Node("Picture", root, {0.0f, 0.5f}, {100.0f, 0.0f}, {160.0f, 160.0f});
    entry->m_image = UIKit::Paint(*picture, Look::ColorOf("ui.card"));
    // The name, like the cup price further down, starts as empty text; the addon keeps pointers to
    // both labels so they can be filled per map.
    entry->m_locationName = UIKit::LabelNode("Name", root, {0.0f, 0.5f}, {290.0f, 40.0f}, {220.0f, 60.0f}, "", 40.0f,
                                             Look::ColorOf("ui.text"), TextAnchor::MiddleLeft);
    GameObject* buy = UIKit::Node("Buy", root, {0.0f, 0.5f}, {290.0f, -40.0f}, {220.0f, 60.0f});
    UIKit::Icon(*UIKit::Node("Cup", buy->transform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {48.0f, 48.0f}), "cup");
    UIKit::LabelNode("Unlock", buy->transform(), {1.0f, 0.5f}, {-50.0f, 0.0f}, {100.0f, 50.0f}, "BUY", 30.0f,
                     Look::ColorOf("ui.text"));
    entry->m_buy = buy;
    entry->m_cupText = UIKit::LabelNode("Cups", buy->transform(), {0.0f, 0.5f}, {100.0f, 0.0f}, {100.0f, 50.0f}, "",
                                        34.0f, Look::ColorOf("gold"), TextAnchor::MiddleLeft);
    entry->m_cupText->SetShadow(Look::ColorOf("ui.textShadow"));
    // Has the same anchor, offset and size as the Buy node, so the two would cover each other if
    // both were shown. The addon holds both nodes to switch between them.
    GameObject* go = UIKit::Node("Teleport", root, {0.0f, 0.5f}, {290.0f, -40.0f}, {220.0f, 60.0f});
    UIKit::Paint(*go, Look::ColorOf("ui.accent"));
    UIKit::LabelNode("Go", go->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 56.0f}, "GO", 34.0f,
                     Look::ColorOf("ui.text"));
    entry->m_teleport = go;
    return &button->gameObject();
}

TeleportPopup* BuildPopup(const MapsSettings& settings) {
    UIKit::PopupFrame frame;
    auto* popup = UIKit::BuildPopup<TeleportPopup>(Maps::kPopupName, UIKit::GameCanvas(), kPopupSize, "MAPS", &frame);
    GameObject* tower = UIKit::Node(Maps::kTowerImageName, *frame.card, {0.0f, 1.0f}, {70.0f, -60.0f}, {56.0f, 56.0f});
    popup->m_towerImage = UIKit::Paint(*tower, Look::ColorOf("truss.red"));
    GameObject* content = UIKit::Node("Entries", *frame.card, {0.5f, 1.0f}, {0.0f, -420.0f}, {540.0f, 600.0f});
    popup->m_contentTransform = &content->transform();
    // The template is a function, not an object to copy: called with a parent, it builds a fresh
    // entry there. Since BuildEntry places by child count, entries go under a node of their own,
    // away from the card's title and tower image.
    popup->m_teleportButtonTemplate = &BuildEntry;
    popup->m_cupMoney = settings.cups;
    return popup;
}

// A pad with a standing ring the player walks through to open the map list.
TeleportPurchasableZone* BuildZone(const Vector3& at, TeleportPopup& popup) {
    GameObject* object = GameObject::Create(Maps::kZoneName);
    object->transform().SetPosition(at);
    // Scales the whole zone, so the pad and ring below are sized in units that end up 1.5 times
    // larger.
    object->transform().SetLocalScale(Vector3(1.5f));
    ModelObject::Create("Pad", ZoneModels::Pad(), "prop", &object->transform());
    const auto ring = MeshKit()
                          .At({0.0f, 1.3f, 0.0f}, Quat::Euler(90.0f, 0.0f, 0.0f))
                          .Torus(1.0f, 0.16f, Look::ColorOf("portal"), 20, 8)
                          .Build();
    ModelObject::Create("Portal Ring", ring, "prop", &object->transform());
    auto* box = object->AddComponent<BoxCollider>();
    box->SetCenter({0.0f, kZoneTrigger * 0.5f, 0.0f});
    box->SetSize(Vector3(kZoneTrigger));
    // As a trigger the box reports the player's entry without blocking the way through the ring.
    box->SetIsTrigger(true);
    auto* zone = object->AddComponent<TeleportPurchasableZone>();
    zone->m_teleportPopup = &popup;
    return zone;
}

// The lookups run once, here, so a manager created later is not picked up and its link stays null.
// Player and camera come straight from the settings and may be null as well.
MapController* BuildController(const MapsSettings& settings) {
    GameObject* object = GameObject::Create(Maps::kControllerName);
    auto* controller = object->AddComponent<MapController>();
    // The reset position is kept as a child transform because the controller takes a transform,
    // not a bare vector.
    GameObject* reset = GameObject::Create("Player Reset", &object->transform());
    reset->transform().SetPosition(settings.playerReset);
    controller->m_playerResetPos = &reset->transform();
    controller->m_player = settings.player;
    controller->m_cam = settings.camera;
    controller->m_resetYaw = settings.resetYaw;
    controller->m_eggManager = FindObjectOfType<EggsManager>(true);
    controller->m_petManager = FindObjectOfType<PetPurchasableManager>(true);
    controller->m_wingsManager = FindObjectOfType<WingPurchasableManager>(true);
    controller->m_skinManager = FindObjectOfType<SkinPurchasableManager>(true);
    controller->m_cup = FindObjectOfType<CupScript>(true);
    controller->m_moneyController = FindObjectOfType<HeightMoneyController>(true);
    controller->m_petSetter = FindObjectOfType<AIPetSetter>(true);
    if (auto* spawner = FindObjectOfType<BotSpawner>(true)) {
        // The map set-up places the bots.
        spawner->m_placeAtStart = false;
        controller->m_bots = spawner;
    }
    return controller;
}

}  // namespace

Maps Maps::Build(const MapsSettings& settings) {
    Maps made;
    made.maps = ReadMaps(settings.table);
    // Maps past the eggs table get none.
    const std::vector<EggsData> eggs = SceneGameState::MapEggs();
    for (size_t i = 0; i < made.maps.size(); ++i) {
        // Eggs are matched to maps by index: with 4 maps and 3 egg sets, maps 0 to 2 receive
        // theirs and map 3 is left as loaded. Each map gets its own shared copy, since the local
        // eggs list ends with this function.
        if (i < eggs.size()) {
            made.maps[i]->m_eggsData = std::make_shared<const EggsData>(eggs[i]);
        }
        BuildWorld(*made.maps[i], static_cast<int>(i), settings);
    }
    made.controller = BuildController(settings);
    // Before the popup, which draws over it.
    made.button = UIKit::SideButton(kButtonName, UIKit::Side::Right, kButtonSlot, "Maps", "cup");
    made.popup = BuildPopup(settings);
    // Copies the list of pointers, not the maps themselves, so it has to come after ReadMaps has
    // filled the list.
    made.popup->m_teleportLocations = made.maps;
    made.popup->m_mapController = made.controller;
    made.zone = BuildZone(settings.zoneAt, *made.popup);
    // The callbacks below outlive this function, so they capture a handle they can test before use
    // instead of a raw pointer to a popup that may be gone by then.
    const Ref<TeleportPopup> popup = made.popup;
    made.button->onClick.AddListener(*made.popup, [popup] {
        if (popup) {
            popup->Show();
        }
    });
    if (settings.openPopup) {
        // Posting leaves Show to the dispatcher, so the popup is not opened in the middle of
        // building the scene.
        MainThreadDispatcher::Post([popup] {
            if (popup) {
                popup->Show();
            }
        });
    }
    return made;
}
