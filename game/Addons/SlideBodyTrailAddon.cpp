/*
 * Makes the body's trails emit exactly as the slide state reports: on at its start, off at its
 * end. Setup collects the references that Awake and SetTrails rely on.
 */
#include "game/Addons/SlideBodyTrailAddon.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/States/SlideDown.h"

void SlideBodyTrailAddon::Setup() {
    // Emptied first, so a repeated Setup replaces the list instead of doubling it.
    m_trailRenderers.clear();
    for (TrailRenderer* trail : gameObject().GetComponentsInChildren<TrailRenderer>(true)) {
        m_trailRenderers.emplace_back(trail);
    }
    m_slideDown = gameObject().GetComponentInChildren<SlideDown>(true);
}

void SlideBodyTrailAddon::Awake() {
    SlideDown* slide = m_slideDown.get();
    if (!slide) {
        Debug::LogError("SlideBodyTrailAddon: no slide state set (run Setup on the character)");
        return;
    }
    slide->OnStateChanged().AddListener(*this, [this](bool state) { SetTrails(state); });
}

void SlideBodyTrailAddon::SetTrails(bool state) {
    for (const Ref<TrailRenderer>& trail : m_trailRenderers) {
        // A reference that yields null is skipped and the remaining trails are still switched.
        if (TrailRenderer* renderer = trail.get()) {
            renderer->SetEmitting(state);
        }
    }
}
