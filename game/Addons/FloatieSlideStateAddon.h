#pragma once
// Seats the floatie and shows the slide effect while the player slides; a wing change re-applies the pose at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FloatieSwapper;
class GameObject;
class SlideDown;

class FloatieSlideStateAddon : public Component {
public:
    // From the scene.
    Ref<SlideDown> m_slideState;
    Ref<GameObject> m_particle;

    // Same object.
    Ref<FloatieSwapper> m_floatieSwapper;
    // The last slide state applied.
    bool m_cachedState = false;

    void Awake() override;

    void SetFloatiePos(bool state);
    // Called by the skin and wing applier once the worn wing item's index changed.
    void OnWingAssigned() { SetFloatiePos(m_cachedState); }
};
