#pragma once
// The maps of a minigame scene: each map's world (its ground, tower trim and scenery), cup spot and layout of
// eggs and zones from the maps table, the map switcher wired to the scene's player, cup, eggs, zones and bots,
// the map list popup with its side button, and the teleport zone that opens it.

#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ButtonEffectLogic;
class CupController;
class FollowCamera;
class GameObject;
class ICharacterMotor;
class MapController;
class TeleportPopup;
class TeleportPurchasableZone;
struct TeleportLocation;

struct MapsSettings {
    // Under assets/; the climb-and-jump maps by default.
    std::string table = "data/MapData.json";
    // Where entering a map puts the player, and the heading the player and the camera take there. Without a
    // player the map set-up leaves the player where the scene put it.
    ICharacterMotor* player = nullptr;
    FollowCamera* camera = nullptr;
    Vector3 playerReset{0.0f};
    float resetYaw = -90.0f;
    // The cup wallet that buys locked maps.
    CupController* cups = nullptr;
    // A tower whose foot each map trims in its own paint; none for a scene without one.
    std::optional<Vector3> towerBase;
    float towerWidth = 4.0f;
    // Each map's ground patch and scenery round this point; no look at all when groundSide is 0.
    Vector3 lookCentre{0.0f};
    float groundSide = 1600.0f;
    // Where the teleport zone stands.
    Vector3 zoneAt{0.0f};
    // For pictures: the map list is up when the scene starts.
    bool openPopup = false;
};

struct Maps {
    static constexpr const char* kPopupName = "Teleport Popup";
    static constexpr const char* kButtonName = "Maps Button";
    static constexpr const char* kZoneName = "Teleport Zone";
    static constexpr const char* kControllerName = "Map Controller";
    static constexpr const char* kEntryName = "Map Entry";
    static constexpr const char* kTowerImageName = "Tower Image";
    static constexpr int kButtonSlot = 3;

    // Finds the scene's egg manager, zone managers, bots, cup and coin wallet; build it after them. A broken
    // maps table is logged and leaves the scene without maps.
    static Maps Build(const MapsSettings& settings);

    std::vector<std::shared_ptr<TeleportLocation>> maps;
    TeleportPopup* popup = nullptr;
    MapController* controller = nullptr;
    TeleportPurchasableZone* zone = nullptr;
    ButtonEffectLogic* button = nullptr;
};
