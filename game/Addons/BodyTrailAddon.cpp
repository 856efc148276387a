/*
 * Switches the body's trails by the fall state's two events: entering the fall starts them
 * emitting, a ground hit stops them. Setup must have filled the references before Awake
 * subscribes.
 */
#include "game/Addons/BodyTrailAddon.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/States/ClimbFall.h"

void BodyTrailAddon::Setup() {
    // Clearing first lets Setup run again without listing a trail twice.
    m_trailRenderers.clear();
    for (TrailRenderer* trail : gameObject().GetComponentsInChildren<TrailRenderer>(true)) {
        m_trailRenderers.emplace_back(trail);
    }
    m_climbFallScript = gameObject().GetComponentInChildren<ClimbFall>(true);
}

void BodyTrailAddon::Awake() {
    ClimbFall* fall = m_climbFallScript.get();
    // Without a fall state nothing is subscribed, so the trails keep whatever emitting state they
    // had.
    if (!fall) {
        Debug::LogError("BodyTrailAddon: no fall state set (run Setup on the character)");
        return;
    }
    fall->OnStateEnterEvent.AddListener(*this, [this] { SetTrails(true); });
    fall->OnGroundHitEvent.AddListener(*this, [this] { SetTrails(false); });
}

void BodyTrailAddon::SetTrails(bool state) {
    for (const Ref<TrailRenderer>& trail : m_trailRenderers) {
        if (TrailRenderer* renderer = trail.get()) {
            renderer->SetEmitting(state);
        }
    }
}
