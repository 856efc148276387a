#pragma once
// A screen-space surface that UI objects below it draw on, ordered by sort order.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    // Lower sort orders draw first (further back); equal ones keep scene order.
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // A nested canvas with its own sort order draws as a canvas of its own.
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    // Screen space with a camera lays out like an overlay; the camera is kept for the drawer.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    bool isRootCanvas() const;
    // The canvas whose draw order this one follows: itself when root or sorted on its own.
    Canvas& sortingCanvas();
    float scaleFactor() const;

    // Makes a root canvas cover the screen: size = screen / scale factor, scaled back to pixels.
    void RefreshLayout();
    static void RefreshRootCanvases();

    // A canvas needs the event system to receive pointers, so its first Awake starts it.
    void Awake() override;
    void OnEnable() override { RefreshLayout(); }

private:
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;

    // Every canvas made, so laying the root ones out needs no walk of the whole scene, inactive objects too.
    static inline std::vector<Canvas*> s_canvases;
};
