#pragma once
// Builds the ad layer on a scene object: the ad-network wrapper, the ad layer and its overlays.
//
// Call it from the start-up scene on the object that survives scene loads; the layer then runs for the
// whole app: it starts the network once consent has ended, start-up allows it and the device is online.

class AdOverlays;
class AdsAdapter;
class GameObject;
class V1_AdmobManager;

struct AdLayerParts {
    AdsAdapter* ads = nullptr;
    V1_AdmobManager* wrapper = nullptr;
    AdOverlays* overlays = nullptr;
};

class AdLayer {
public:
    // Drawn above the game's canvases, below the ad network's own full-screen ads.
    static constexpr int kOverlaySortingOrder = 900;

    // Marks root to survive scene loads.
    static AdLayerParts Add(GameObject& root);
};

// The same, for the scene builders.
inline AdLayerParts AddAdLayer(GameObject& root) { return AdLayer::Add(root); }
