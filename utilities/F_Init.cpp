/*
 * Runs two coroutines side by side: Boot drives the loading bar and the timing, while
 * LoadSceneAsync loads the menu scene and holds it back. They meet only in LoadComplete, which
 * Boot sets and the loader polls every frame.
 */
#include "utilities/F_Init.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "utilities/Yielder.h"

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kHeldProgress = 0.9f;
}  // namespace

void F_Init::Awake() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    // Boot still has 0.25 s to run after it releases the scene, so this object has to outlive the
    // scene change.
    DontDestroyOnLoad(&gameObject());
}

void F_Init::Start() { StartCoroutine(Boot()); }

Routine F_Init::Boot() {
    StartCoroutine(LoadSceneAsync(kMenuBuildIndex));
    if (loadingCanvas) {
        loadingCanvas->SetActive(true);
    }
    if (process) {
        process->SetFillAmount(0.0f);
    }
    m_processHandle = FillBar(0.9f, 3.0f);
    co_await Yielder::Get(3.0f);
    // The first fill is ended before the second starts, so two tweens do not drive the same bar.
    m_processHandle.Kill();
    m_processHandle = FillBar(1.0f, 2.0f);
    co_await Yielder::Get(0.75f);
    LoadComplete = true;
    co_await Yielder::Get(0.25f);
    if (loadingCanvas) {
        loadingCanvas->SetActive(false);
    }
}

Routine F_Init::LoadSceneAsync(int scene) {
    const std::shared_ptr<SceneLoadOperation> load = SceneManager::LoadSceneAsync(scene);
    load->SetAllowSceneActivation(false);
    co_await Yielder::Get(1.0f);
    // Both conditions must be met: a load that reaches 0.9 early waits for the flag, and a slow
    // one keeps waiting after the flag is set.
    while (load->progress() < kHeldProgress || !LoadComplete) {
        co_await NextFrame;
    }
    load->SetAllowSceneActivation(true);
}

Tween F_Init::FillBar(float to, float duration) {
    if (!process) {
        return {};
    }
    return Tweens::FillAmount(*process, to, duration).SetEase(Ease::Linear);
}
