#pragma once
// One map of a minigame scene: its price in cups, multipliers, look and layout (read from the maps table), and
// the scene objects the scene builder gives it (its world, cup spot, eggs and zone layout).

#include "engine/core/Ref.h"
#include "engine/data/LoadTable.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class InteractPosHolder;
class Transform;
struct EggsData;

struct TeleportLocation {
    static constexpr std::string_view kTableFile = "data/MapData.json";
    static constexpr std::string_view kArrayField = "m_locations";
    static const TableFields<TeleportLocation>& Fields();

    // From the maps table.
    std::string m_locationName;  // not read by the game
    std::int64_t m_cupsRequired = 0;
    // The authored value; set to true at start for every map stored as unlocked and when the map is bought.
    bool m_isUnlocked = false;
    // Above 0: the switch divides the bots' speed by the old map's factor.
    float m_climbMultiplier = 1.0f;
    float m_moneyMultiplier = 1.0f;
    int m_cupMultiplier = 1;
    std::string m_name;
    // Look colours: the entry's picture and the popup's tower picture once this map is entered.
    std::string m_teleportSprite;
    std::string m_towerSprite;
    // The map's look: the colour prefix of its ground, scenery and tower paint ("map.<look>.*").
    std::string m_look;
    Vector3 m_cupPoint{0.0f};
    // The layout the scene turns into the map's InteractPosHolder.
    std::vector<Vector3> m_eggPoints;
    std::vector<Vector3> m_petPoints;
    std::vector<Vector3> m_wingPoints;
    std::vector<Vector3> m_skinPoints;
    std::vector<int> m_petIds;
    std::vector<int> m_wingsIds;
    std::vector<int> m_skinIds;

    // From the scene.
    Ref<GameObject> m_locationObject;
    Ref<Transform> m_cupPos;
    Ref<InteractPosHolder> m_posHolder;
    std::shared_ptr<const EggsData> m_eggsData;
};
