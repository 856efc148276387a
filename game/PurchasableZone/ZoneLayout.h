#pragma once
// Places a manager's zones on a map's spots and dresses them with the map's item ids, in zone order. Lists of
// other lengths are authoring errors: they are logged, a zone without a spot keeps its place, ids past the
// last zone are left out, and zones past the last id are hidden.

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace ZoneLayout {

template <class Zone>
void Place(const std::vector<Ref<Zone>>& zones, const std::vector<Ref<Transform>>& spots, const char* manager) {
    if (spots.size() < zones.size()) {
        Debug::LogWarning(std::string(manager) + ": the map has " + std::to_string(spots.size()) + " spots for " +
                          std::to_string(zones.size()) + " zones");
    }
    for (size_t i = 0; i < zones.size() && i < spots.size(); ++i) {
        if (zones[i] && spots[i]) {
            zones[i]->transform().SetPosition(spots[i]->position());
        }
    }
}

// dress(zone, id) shows zone with item id.
template <class Zone, class Dresser>
void Dress(const std::vector<Ref<Zone>>& zones, const std::vector<int>& ids, const char* manager, Dresser dress) {
    if (ids.size() > zones.size()) {
        Debug::LogWarning(std::string(manager) + ": the map names " + std::to_string(ids.size()) + " items for " +
                          std::to_string(zones.size()) + " zones");
    }
    for (size_t i = 0; i < zones.size(); ++i) {
        Zone* zone = zones[i].get();
        if (zone == nullptr) {
            continue;
        }
        if (i < ids.size()) {
            dress(*zone, ids[i]);
        } else {
            zone->gameObject().SetActive(false);
        }
    }
}

// Every zone of type Zone below the manager, inactive ones included, in hierarchy order.
template <class Zone>
std::vector<Ref<Zone>> Collect(GameObject& manager) {
    std::vector<Ref<Zone>> zones;
    for (Zone* zone : manager.GetComponentsInChildren<Zone>(true)) {
        zones.emplace_back(zone);
    }
    return zones;
}

}  // namespace ZoneLayout
