#include "scenes/BuildList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "scenes/Playground.h"
#include "scenes/Sandbox.h"
#include "utilities/F_Init.h"

namespace BuildList {

namespace {
// The boot loader with its loading canvas; the canvas rides along with the loader across the load.
void BuildStartup() {
    GameObject* root = GameObject::Create("Startup");
    GameObject* canvas = UI::CreateCanvas("LoadingCanvas");
    canvas->transform().SetParent(&root->transform());
    canvas->SetActive(false);
    GameObject* barObject = UI::CreateObject("LoadingBar", &canvas->transform());
    auto& barRect = static_cast<RectTransform&>(barObject->transform());
    barRect.SetAnchors(Vector2(0.1f, 0.1f), Vector2(0.9f, 0.1f));
    barRect.SetSizeDelta(Vector2(0.0f, 40.0f));
    auto* bar = barObject->AddComponent<Image>();
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    auto* boot = root->AddComponent<F_Init>();
    boot->loadingCanvas = canvas;
    boot->process = bar;
}
}  // namespace

std::vector<SceneDefinition> Scenes() {
    return {
        {kStartupScene, BuildStartup},
        {kMenuScene, [] { GameObject::Create("MainMenu"); }},
        {Sandbox::kSceneName, Sandbox::Build},
        {Playground::kSceneName, Playground::Build},
    };
}

void Install() { SceneManager::SetBuildList(Scenes()); }

}  // namespace BuildList
