/*
 * Keeps root canvases covering the screen. Each canvas enters a static list when constructed and
 * leaves it when destroyed. Awake asks the engine for a service that listens for screen size
 * changes and passes them to RefreshRootCanvases, which runs RefreshLayout over that list. Nested
 * canvases return early there and keep the rect their own anchors give them.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
// Lays the root canvases out again when the screen changes size, for as long as the engine runs.
class RootCanvasLayout : public EngineService {
public:
    RootCanvasLayout()
        : m_listener(Screen::sizeChanged().AddListener([](int, int) { Canvas::RefreshRootCanvases(); })) {}
    // Screen's event is reached statically and could outlast this service, so the listener is
    // taken off by its token.
    ~RootCanvasLayout() override { Screen::sizeChanged().RemoveListener(m_listener); }

private:
    ListenerToken m_listener;
};
}  // namespace

Canvas::Canvas() { s_canvases.push_back(this); }

Canvas::~Canvas() { std::erase(s_canvases, this); }

Camera* Canvas::worldCamera() const { return m_worldCamera.get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_worldCamera = camera; }

void Canvas::Awake() {
    EventSystem::Get();
    Engine::Get().Service<RootCanvasLayout>();
    RefreshLayout();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Climbs one canvas at a time until one is root or overrides sorting. The unchecked pointers hold
// because a canvas that is not root has a parent object with a canvas at or above it.
Canvas& Canvas::sortingCanvas() {
    if (isRootCanvas() || m_overrideSorting) {
        return *this;
    }
    return gameObject().parentObject()->GetComponentInParent<Canvas>()->sortingCanvas();
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1.0f;
}

void Canvas::RefreshLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect || !isRootCanvas()) {
        return;
    }
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // With both anchors at one point, the size delta is the whole size. A 1080x1920 screen at
    // scale 1.5 gives a 720x1280 rect centred at (540, 960), and the local scale of 1.5 brings it
    // back to 1080x1920 pixels.
    rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetSizeDelta(screen / scale);
    rect->SetAnchoredPosition(screen * 0.5f);
    rect->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    rect->SetLocalScale(Vector3(scale, scale, 1.0f));
}

void Canvas::RefreshRootCanvases() {
    if (!Engine::Find()) {
        return;
    }
    // Each root canvas only sizes itself, so the order they are laid out in does not matter.
    const std::vector<Canvas*> canvases = s_canvases;
    for (Canvas* canvas : canvases) {
        if (canvas->IsAlive() && !canvas->gameObject().IsDestroyRequested()) {
            canvas->RefreshLayout();
        }
    }
}
