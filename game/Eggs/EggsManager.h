#pragma once
// The egg stands of a minigame: finds them at creation, gives each its egg index, opens the hatch popup for the
// stand the player walks into, and switches them to a map's eggs and places.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Eggs/EggsData.h"
#include "game/Eggs/MeshInfo.h"

#include <memory>
#include <vector>

class EggPurchasableZone;
class HatchEggPopup;
class Transform;

class EggsManager : public Component {
public:
    // From the scene.
    Ref<HatchEggPopup> m_hatchPopup;
    // The egg look per egg index, the same for every map.
    std::vector<MeshInfo> m_eggMMList;

    // Every stand among the descendants, inactive ones included, in hierarchy order.
    std::vector<Ref<EggPurchasableZone>> m_eggs;

    void Awake() override;

    // Sets the popup up for egg i and shows it; an egg the current map lacks is logged and opens nothing.
    void OpenPopup(int i);
    // A map's eggs: every stand's price, and the next opening of any stand loads the new map's egg.
    void SetEggsData(std::shared_ptr<const EggsData> data);
    // Moves stand i to pos[i]; stands without a place stay where they are.
    void SetEggPos(const std::vector<Transform*>& pos);

    const EggsData* currentMapEggData() const { return m_currentMapEggData.get(); }

private:
    std::shared_ptr<const EggsData> m_currentMapEggData;
};
