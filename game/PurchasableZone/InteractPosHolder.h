#pragma once
// One map's layout of world zones: where the egg, pet, wing and skin zones stand and which items they show,
// in zone order. The map switch hands it to the zone managers.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class Transform;

class InteractPosHolder : public Component {
public:
    std::vector<Ref<Transform>> m_eggPos;
    std::vector<Ref<Transform>> m_petPos;
    std::vector<Ref<Transform>> m_wingPos;
    std::vector<Ref<Transform>> m_skinPos;
    std::vector<int> m_petIds;
    std::vector<int> m_wingsIds;
    std::vector<int> m_skinIds;
};
