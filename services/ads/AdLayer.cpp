/*
 * Assembles the ad layer on one root object: the three components, then a canvas with two
 * full-screen panels, then the links between them. The canvas is a child of the root so that it
 * survives scene loads with it. The panels start inactive, and the overlay component is handed
 * both of them and the progress bar to switch and fill later.
 */
#include "services/ads/AdLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdsAdapter.h"
#include "services/ads/V1_AdmobManager.h"

#include <string>

namespace {
constexpr Color kVeil{0.0f, 0.0f, 0.0f, 0.75f};
constexpr Color kBarColor{1.0f, 0.78f, 0.2f, 1.0f};

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// made by UI::CreateObject.
RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

GameObject& FullScreenPanel(const char* name, Transform& parent, const std::string& caption) {
    GameObject& panel = *UI::CreateObject(name, &parent);
    Rect(panel).SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    Rect(panel).SetSizeDelta(Vector2(0.0f, 0.0f));
    panel.AddComponent<Image>()->SetColor(kVeil);
    GameObject& label = *UI::CreateObject("Caption", &panel.transform());
    // Equal vertical anchors give no height of their own, so the 80 below is the caption's height,
    // while its width follows 80% of the panel.
    Rect(label).SetAnchors(Vector2(0.1f, 0.5f), Vector2(0.9f, 0.5f));
    Rect(label).SetSizeDelta(Vector2(0.0f, 80.0f));
    auto* text = label.AddComponent<Text>();
    text->SetText(caption);
    text->SetFontSize(44.0f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    panel.SetActive(false);
    return panel;
}

Image& FillBar(GameObject& panel) {
    GameObject& bar = *UI::CreateObject("Bar", &panel.transform());
    Rect(bar).SetAnchors(Vector2(0.2f, 0.42f), Vector2(0.8f, 0.42f));
    Rect(bar).SetSizeDelta(Vector2(0.0f, 24.0f));
    auto* image = bar.AddComponent<Image>();
    image->SetColor(kBarColor);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    // Starts empty; showing the ad break runs it up to 1.
    image->SetFillAmount(0.0f);
    return *image;
}
}  // namespace

AdLayerParts AdLayer::Add(GameObject& root) {
    DontDestroyOnLoad(&root);
    AdLayerParts parts;
    parts.wrapper = root.AddComponent<V1_AdmobManager>();
    parts.ads = root.AddComponent<AdsAdapter>();
    parts.overlays = root.AddComponent<AdOverlays>();

    GameObject& canvas = *UI::CreateCanvas("AdOverlays", kOverlaySortingOrder);
    canvas.transform().SetParent(&root.transform());
    GameObject& adBreak = FullScreenPanel("AdBreak", canvas.transform(), "Ad break");
    parts.overlays->adBreak = &adBreak;
    parts.overlays->fillAdBreakImage = &FillBar(adBreak);
    parts.overlays->loadingAoa = &FullScreenPanel("LoadingAds", canvas.transform(), "Loading ad...");

    parts.ads->v1AdmobManager = parts.wrapper;
    parts.ads->overlays = parts.overlays;
    // The layer may have read its settings before it knew its wrapper.
    parts.ads->SetData();
    return parts;
}
