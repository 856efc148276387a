#pragma once
// A soft dark disc on the surface below its object (characters, pets, eggs), so a player can judge where they
// stand and will land; it shrinks and fades as the object rises.

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

#include <cstdint>

class BlobShadow : public Component {
public:
    float radius = 0.6f;
    // Darkness at the centre when the object stands on the surface (0..1).
    float opacity = 0.45f;
    // Past this height above the surface no shadow shows.
    float fadeHeight = 12.0f;
    // Surfaces the shadow falls on.
    LayerMask surfaces = LayerMask::Everything();

    struct Spot {
        Vector3 point{0.0f};
        Vector3 normal{0.0f, 1.0f, 0.0f};
        float radius = 0.0f;
        float opacity = 0.0f;
    };
    // Where the shadow lies as of the last frame; opacity 0 when there was no surface in reach.
    const Spot& spot() const { return m_spot; }

    // Finds the surface after everything moved this frame.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The last ray and what it found: a still object over a world that did not change where the ray
    // goes finds the same, so it is not cast again.
    struct Cast {
        bool valid = false;
        Vector3 origin{0.0f};
        float reach = 0.0f;
        LayerMask surfaces;
        uint64_t worldChange = 0;
        bool found = false;
        float distance = 0.0f;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
        Ref<Collider> collider;
    };
    // A box around the last rays that no collider the shadow falls on touched: while nothing changes in it,
    // every ray inside it finds nothing, so an object moving within it (rising, bobbing) casts none.
    struct ClearBox {
        bool valid = false;
        Vector3 min{0.0f};
        Vector3 max{0.0f};
        LayerMask surfaces;
        uint64_t worldChange = 0;
        int retryIn = 0;  // rays to cast before looking for a clear box again, after one was not clear
    };
    bool FindSurface(const Vector3& origin, float reach);

    Spot m_spot;
    Cast m_cast;
    ClearBox m_clear;
};
