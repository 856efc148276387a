#pragma once
// Helpers over the whole UI tree: creating UI objects, running layouts, the draw list.

#include "engine/math/Color.h"
#include "engine/ui/UIRect.h"

#include <optional>
#include <string>
#include <vector>

class Canvas;
class GameObject;
class Graphic;
class Transform;

class UI {
public:
    // An object with a RectTransform, under parent (null: a root).
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A root object with a canvas and a scaler (reference 720 x 1280).
    static GameObject* CreateCanvas(std::string name, int sortingOrder = 0);

    // Lays out every active layout group, children before parents; root canvases follow the screen.
    static void RebuildLayouts();

    struct DrawItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Color color;
        std::optional<UIRect> clip;
    };
    // Every visible graphic in draw order, back to front (layouts rebuilt first).
    static std::vector<DrawItem> CollectDrawList();
    // Graphics in draw order, back to front, without building draw data.
    static std::vector<Graphic*> GraphicsInDrawOrder(bool raycastTargetsOnly);
};
