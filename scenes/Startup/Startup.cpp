#include "scenes/Startup/Startup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataAssetError.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "services/consent/ConsentAndNotifications.h"
#include "utilities/Data/DataController.h"
#include "utilities/F_Init.h"

namespace Startup {

namespace {
// A broken registry costs the home list its entries, not the launch.
std::shared_ptr<const SO_MiniGameData> LoadMiniGames() {
    try {
        return SO_MiniGameData::LoadDefault();
    } catch (const DataAssetError& error) {
        Debug::LogError(error.what());
        return std::make_shared<const SO_MiniGameData>();
    }
}

// The boot loader with its loading canvas.
void BuildBootLoader(GameObject& root) {
    GameObject* canvas = UI::CreateCanvas("LoadingCanvas");
    canvas->transform().SetParent(&root.transform());
    canvas->SetActive(false);
    GameObject* barObject = UI::CreateObject("LoadingBar", &canvas->transform());
    auto& barRect = static_cast<RectTransform&>(barObject->transform());
    barRect.SetAnchors(Vector2(0.1f, 0.1f), Vector2(0.9f, 0.1f));
    barRect.SetSizeDelta(Vector2(0.0f, 40.0f));
    auto* bar = barObject->AddComponent<Image>();
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    auto* boot = root.AddComponent<F_Init>();
    boot->loadingCanvas = canvas;
    boot->process = bar;
}
}  // namespace

// The settings cache, filled before any reader's first frame, and the boot loader with its loading canvas;
// both ride along with the loader's object across the load.
void Build() {
    GameObject* root = GameObject::Create("Startup");
    root->AddComponent<DataController>()->m_minigames = LoadMiniGames();
    BuildBootLoader(*root);
    AddConsentAndNotifications(*root);
}

}  // namespace Startup
