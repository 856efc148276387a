#pragma once
// The map list: switches between the minigame's maps and sells locked ones for cups.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utilities/UI/BasePopup.h"

#include <memory>
#include <vector>

class Image;
class MapController;
class MoneyController;
class TeleportItemButtonAddon;
struct TeleportLocation;

class TeleportPopup : public BasePopup {
public:
    // The maps; a map's position here is its map index.
    std::vector<std::shared_ptr<TeleportLocation>> m_teleportLocations;
    // Builds one entry under the given parent.
    Prefab m_teleportButtonTemplate;
    Ref<Transform> m_contentTransform;
    // Found in the scene when not set.
    Ref<MapController> m_mapController;
    Ref<MoneyController> m_cupMoney;
    Ref<Image> m_towerImage;

    std::vector<Ref<TeleportItemButtonAddon>> m_entries;

    // Run once by the in-game canvas's popup manager before the scene's first frame: enters the stored map and
    // builds the entries.
    void InitPopup();
    void InitButtons();
    // An entry's click: enters an unlocked map, tries to buy a locked one.
    void TeleportTo(TeleportItemButtonAddon* entry);

private:
    int IndexOf(const TeleportLocation& map) const;
    void ShowTower(const TeleportLocation& map);
};
