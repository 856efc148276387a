#pragma once
// The lucky spin's pointer: flicks each time a peg on the turning wheel's rim passes it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

class Transform;

class ArrowSpin : public Component {
public:
    static constexpr float kFlickFrom = 152.84f;
    static constexpr float kFlickTo = 180.0f;
    static constexpr float kFlickSeconds = 0.2f;

    // From the scene: the pegs in the order in which they pass the pointer, and the pointer's reference point.
    std::vector<Ref<Transform>> m_tfs;
    Ref<Transform> m_thisTransform;

    int m_currentIndx = 0;
    Tween m_arrowHandle;

    // Starts watching the pegs from the highest one not yet past the pointer.
    void StartHit();
    void EndHit();
    void Update() override;
    void OnDestroy() override { m_arrowHandle.Kill(); }

private:
    void Flick();
};
