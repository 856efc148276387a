/*
 * Creates UI objects and flattens the live canvases into one back-to-front list of graphics.
 * CollectDrawList takes the full path: it runs the layouts, sorts the canvases, walks each one's
 * transform tree and drops what is fully transparent. GraphicsInDrawOrder does the same walk
 * without the layout step, so it does not bring stale rects up to date. No list is kept between
 * calls.
 */
#include "engine/ui/UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

GameObject* UI::CreateObject(std::string name, Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    object->SetLayer(Layers::UI);
    return object;
}

GameObject* UI::CreateCanvas(std::string name, int sortingOrder) {
    GameObject* object = CreateObject(std::move(name));
    object->AddComponent<CanvasScaler>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->RefreshLayout();
    return object;
}

void UI::RebuildLayouts() {
    Canvas::RefreshRootCanvases();
    const std::vector<LayoutGroup*> groups = LayoutGroup::InLayoutOrder();
    // Twice, so that a group sized by its children and placed by its parent settles.
    for (int pass = 0; pass < 2; ++pass) {
        for (LayoutGroup* group : groups) {
            if (group->isActiveAndEnabled()) {
                group->SetLayout();
            }
        }
    }
}

namespace {

// Appends a node's own graphics before its children's, so children draw over their parent and
// later siblings over earlier ones. An inactive node ends its whole branch.
void CollectGraphics(const Transform& node, const Canvas& owner, bool raycastOnly, std::vector<Graphic*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) {
        return;
    }
    // The walk starts on the owner's own node, so without the comparison an owner that overrides
    // sorting would stop here and draw nothing.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &owner) {
        if (nested->overrideSorting() || !nested->enabled()) {
            return;  // drawn as a canvas of its own, or not at all
        }
    }
    // A graphic on an object made without a RectTransform has no rect to draw or hit.
    const bool hasRect = dynamic_cast<const RectTransform*>(&node) != nullptr;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (hasRect && graphic->isActiveAndEnabled() && (!raycastOnly || graphic->raycastTarget())) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : node.children()) {
        CollectGraphics(*child, owner, raycastOnly, out);
    }
}

std::vector<Canvas*> SortingCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        // A canvas that sorts with another is reached through that one's tree; listing it here too
        // would draw its graphics twice.
        if (canvas->isActiveAndEnabled() && &canvas->sortingCanvas() == canvas) {
            canvases.push_back(canvas);
        }
    }
    // Stable, so canvases of equal order keep the order they were found in: 5, 0, 5 becomes 0,
    // first 5, second 5.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

}  // namespace

std::vector<Graphic*> UI::GraphicsInDrawOrder(bool raycastTargetsOnly) {
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : SortingCanvases()) {
        CollectGraphics(canvas->transform(), *canvas, raycastTargetsOnly, graphics);
    }
    return graphics;
}

std::vector<UI::DrawItem> UI::CollectDrawList() {
    RebuildLayouts();
    std::vector<DrawItem> items;
    for (Graphic* graphic : GraphicsInDrawOrder(false)) {
        const Color color = graphic->DrawColor();
        // Skipped only here: a fully transparent graphic still appears in GraphicsInDrawOrder and
        // can be a raycast target.
        if (color.a <= 0.0f) {
            continue;
        }
        items.push_back({graphic, graphic->canvas(), color, graphic->ClipRect()});
    }
    return items;
}
