#pragma once
// Places the slide's floatie: hanging at the standing anchor while the character walks, seated under it at the
// sitting anchor, in the worn wing item's pose, while it slides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <unordered_map>

class SO_WingShopData;
class Transform;
class WingsContainer;

class FloatieSwapper : public Component {
public:
    // How a wing item's floatie sits under the slider, relative to the sitting anchor.
    struct Pose {
        Vector3 m_overridePos{0.0f};
        Vector3 m_overrideRot{0.0f};
        Vector3 m_overrideScale{1.0f};
    };

    // From the scene.
    Ref<Transform> m_standingPos;
    Ref<Transform> m_sittingPos;
    Ref<Transform> m_floatie;
    // The seated pose of each wing model, by the catalogue's model name; a model without one sits neutrally.
    std::unordered_map<std::string, Pose> m_wingPoses;

    // Same object.
    Ref<WingsContainer> m_container;
    // The minigame's wing catalogue, taken before the first frame.
    std::shared_ptr<const SO_WingShopData> m_wingsList;

    void Awake() override;
    void Start() override;

    // Also called by the slide bots.
    void SetFloatiePos(bool state);

private:
    // The worn item's seated pose; neutral (with an error) when the worn index is not in the catalogue.
    Pose SeatedPose() const;
};
