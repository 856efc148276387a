#include "scenes/Startup/Startup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/GameManager.h"
#include "scenes/Startup/RatePopup.h"
#include "scenes/prefabs/SettingsCache.h"
#include "services/ads/AdLayer.h"
#include "services/consent/ConsentAndNotifications.h"
#include "services/rate/PWRate.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "services/startup/InitGame.h"

namespace Startup {

namespace {
const Color kSky{0.33f, 0.62f, 0.93f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGold{1.0f, 0.76f, 0.15f, 1.0f};

RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// The loading screen: the game's name over a bar that fills while the menu loads.
void BuildLoadingCanvas(GameObject& root, InitGame& driver) {
    GameObject* canvas = UI::CreateCanvas("LoadingCanvas", 50);
    canvas->transform().SetParent(&root.transform());
    canvas->SetActive(false);
    GameObject* background = UI::CreateObject("Background", &canvas->transform());
    Rect(*background).Stretch();
    background->AddComponent<Image>()->SetColor(kSky);
    GameObject* titleObject = UI::CreateObject("Title", &canvas->transform());
    Rect(*titleObject).Place(Vector2(0.5f), Vector2(0.0f, 120.0f), Vector2(640.0f, 140.0f));
    auto* title = titleObject->AddComponent<Text>();
    title->SetText("<b>sky</b>truss");
    title->SetFontSize(96.0f);
    title->SetColor(kWhite);
    title->SetAlignment(TextAnchor::MiddleCenter);
    GameObject* track = UI::CreateObject("LoadingTrack", &canvas->transform());
    Rect(*track).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f), Vector2(560.0f, 36.0f));
    track->AddComponent<Image>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.35f});
    GameObject* barObject = UI::CreateObject("LoadingBar", &track->transform());
    Rect(*barObject).Stretch();
    auto* bar = barObject->AddComponent<Image>();
    bar->SetColor(kGold);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    driver.loadingCanvas = canvas;
    driver.process = bar;
}

// The rating prompt and the canvas its popup is made under, a child of the root so it survives with it.
void BuildRatePrompt(GameObject& root) {
    GameObject* canvas = UI::CreateCanvas("RateCanvas", 60);
    canvas->transform().SetParent(&root.transform());
    auto* rate = root.AddComponent<PWRate>();
    rate->rateTemplate = [](Transform* parent) { return RatePopup::Build(parent); };
    rate->canvasTrans = &canvas->transform();
}
}  // namespace

// Everything rides along with the driver's object across the loads; a start-up scene loaded again is taken down
// by its own driver before the rest wakes.
void Build() {
    GameObject* root = GameObject::Create(kRootName);
    auto* driver = root->AddComponent<InitGame>();
    SettingsCache::Add(*root);
    root->AddComponent<FireBaseRemote>();
    AddConsentAndNotifications(*root);
    root->AddComponent<GameManager>();
    AddAdLayer(*root);
    BuildLoadingCanvas(*root, *driver);
    BuildRatePrompt(*root);
}

}  // namespace Startup
