#pragma once
// Gives every bot below this object three pets drawn at random from the minigame's pet catalogue.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class AIPetRotation;
class SO_PetItemDataV2;
struct PetItem;

class AIPetSetter : public Component {
public:
    static constexpr int kPetsPerBot = 3;

    // The catalogue; the running game state's replaces it at StartInit when it has one.
    std::shared_ptr<const SO_PetItemDataV2> m_data;
    std::vector<Ref<AIPetRotation>> m_ais;
    std::vector<const PetItem*> m_assigns = std::vector<const PetItem*>(kPetsPerBot, nullptr);
    int m_cnt = 0;

    // Reads the catalogue and finds the bots' pet holders, once per scene.
    void StartInit();
    // A fresh draw for every bot; nothing without a catalogue.
    void AssignAIPets();
};
