/*
 * Runs the launch as three routines side by side: one loads the menu scene with activation held,
 * one times the loading bar, and one waits for the service and fetches the remote values. They
 * meet through static flags: config_loaded lets the timed routine look for an app-open ad, and
 * LoadComplete releases the menu. Start-up does not depend on the fetch; without it the nine ticks
 * run out and the stored preferences apply.
 */
#include "services/startup/InitGame.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WhileAlive.h"
#include "engine/math/Mathf.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "platform/remoteconfig/PlatformRemoteConfig.h"
#include "services/ads/AdsAdapter.h"
#include "services/ads/V1_AdmobManager.h"
#include "services/consent/CMPManager.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "services/remoteconfig/RemoteConfigCopy.h"
#include "utilities/Data/PrefData.h"
#include "utilities/Yielder.h"

#include <chrono>

namespace {
// A new launch goes through start-up again.
const bool kLaunchReset = ProcessStatics::Register(&InitGame::ResetLaunchState);

constexpr int kTargetFrameRate = 60;
constexpr float kHeldProgress = 0.9f;
constexpr float kBarWaitFill = 0.9f;
constexpr float kFinishSeconds = 2.0f;
}  // namespace

bool InitGame::AdsBreakActive() const { return adBreak && adBreak->activeSelf(); }

void InitGame::Awake() {
    // A driver already marked for destruction does not block a new one. The return is needed
    // because Destroy does not leave this method, and going on would count the launch twice.
    if (Instance && !Instance->IsDestroyRequested()) {
        // Only the driver of the launch counts it and fetches; a start-up scene loaded again is not a launch.
        Destroy(&gameObject());
        return;
    }
    PrefData::count_open_app = Mathf::AddSaturated(PrefData::count_open_app, 1);
    Instance = this;
    DontDestroyOnLoad(&gameObject());
    Application::SetTargetFrameRate(kTargetFrameRate);
    StartCoroutine(InitializeRemoteConfig());
}

void InitGame::Start() { StartCoroutine(StartUp()); }

// Up to nine one-second ticks, two seconds to fill the bar, then the menu is released and the
// banner follows two seconds later: about 13 seconds when no app-open ad cuts the ticks short.
Routine InitGame::StartUp() {
    StartCoroutine(LoadSceneAsync(kMenuBuildIndex));
    if (loadingCanvas) {
        loadingCanvas->SetActive(true);
    }
    const float timeWaitAOA = kTicks;
    if (process) {
        process->SetFillAmount(0.0f);
    }
    m_processHandle = FillBar(kBarWaitFill, timeWaitAOA);
    float timeCountUp = 0.0f;
    bool haveConfig = false;
    while (timeCountUp < timeWaitAOA) {
        co_await Yielder::Get(1.0f);
        timeCountUp += 1.0f;
        if (!config_loaded) {
            continue;
        }
        // If the configuration is first seen at tick 3, InitAds is set there and the ad is first
        // considered at tick 4. Seen at tick 9, the loop ends without considering it.
        if (!haveConfig) {
            // The tick that first sees the configuration never shows the app-open ad.
            haveConfig = true;
            InitAds = true;
            continue;
        }
        if (AppOpenAdQualifies()) {
            if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
                ads->ShowAoa();
            }
            co_await NextFrame;
            break;
        }
    }
    // Also reached when no configuration arrived, so the ad layer is released either way.
    InitAds = true;
    // The first fill may still be running after an early break; two tweens would then write the
    // same fill amount.
    m_processHandle.Kill();
    m_processHandle = FillBar(1.0f, kFinishSeconds);
    co_await Yielder::Get(kFinishSeconds);
    LoadComplete = true;
    if (loadingCanvas) {
        loadingCanvas->SetActive(false);
    }
    co_await Yielder::Get(kFinishSeconds);
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        if (PrefData::on_off_ads) {
            ads->ShowBanner();
        } else {
            ads->HideBanner();
        }
    }
}

bool InitGame::AppOpenAdQualifies() const {
    const int launches = PrefData::count_open_app;
    // Awake has already raised the count, so it is 1 on the first launch, which needs its own
    // switch. From the second launch on that switch is ignored.
    const bool launchQualifies = (launches == 1 && PrefData::show_open_ads_first_open) || launches >= 2;
    const AdsAdapter* ads = AdsAdapter::Instance.get();
    const V1_AdmobManager* wrapper = ads ? ads->v1AdmobManager.get() : nullptr;
    return PrefData::open_ad_on_off && launchQualifies && wrapper && wrapper->IsAdsOpenAvailable() &&
           CMPManager::Initialized;
}

Routine InitGame::LoadSceneAsync(int scene) {
    const std::shared_ptr<SceneLoadOperation> load = SceneManager::LoadSceneAsync(scene);
    load->SetAllowSceneActivation(false);
    co_await Yielder::Get(1.0f);
    // Waits while either condition is unmet, so a quick load cannot bring up the menu before
    // start-up is complete. A failed load ends the routine without allowing activation.
    while (load->progress() < kHeldProgress || !LoadComplete) {
        if (load->failed()) {
            Debug::LogError("The menu scene (build index " + std::to_string(scene) + ") is not in the build");
            co_return;
        }
        co_await NextFrame;
    }
    load->SetAllowSceneActivation(true);
}

Routine InitGame::InitializeRemoteConfig() {
    // There is no time limit: if the service never becomes ready, nothing is fetched and
    // config_loaded stays false.
    co_await WaitUntil([] { return FireBaseRemote::initialized; });
    co_await NextFrame;
    FetchDataAsync();
}

void InitGame::FetchDataAsync() {
    Platform::RemoteConfig()->FetchAsync(std::chrono::seconds(0),
                                         WhileAlive(*this, [this](const FetchTask& task) { FetchComplete(task); }));
}

void InitGame::FetchComplete(const FetchTask& fetchTask) {
    if (!fetchTask.isCompleted) {
        return;
    }
    if (Platform::RemoteConfig()->info().lastFetchStatus != LastFetchStatus::Success) {
        return;
    }
    // The driver may be gone when activation ends, so the callback tests this reference before
    // using it.
    const Ref<InitGame> self = this;
    // Whatever the activation reports (nothing new is not a failure), the values are copied.
    Platform::RemoteConfig()->ActivateAsync([self](bool /*changed*/) {
        if (self) {
            self->CheckConfig();
        }
        // Set after CheckConfig, so a routine that polls the flag finds the values already copied.
        config_loaded = true;
    });
}

void InitGame::CheckConfig() {
    const RemoteConfigCopy::Result result = RemoteConfigCopy::Apply(*Platform::RemoteConfig());
    // A set without the gate key still counts as loaded, which lets StartUp go on to the app-open
    // ad with stored preferences. The test setting below is passed over.
    if (!result.copied) {
        config_loaded = true;
        return;
    }
    for (const std::string& skipped : result.skipped) {
        Debug::LogWarning("Remote configuration value left unchanged: " + skipped);
    }
    if (result.rate) {
        on_off_rate = *result.rate;
    }
    // Has to follow the copy, which would otherwise overwrite these values: one minute of
    // engagement and a ten-second capping.
    if (forceRemoteConfig) {
        PrefData::user_highly_engagement_on_off = true;
        PrefData::user_highly_engagement_time = 1;
        PrefData::user_highly_engagement_inter_adbreak_capping = 10;
    }
}

Tween InitGame::FillBar(float to, float duration) {
    if (!process) {
        return {};
    }
    return Tweens::FillAmount(*process, to, duration).SetEase(Ease::Linear).SetLink(process->gameObject());
}

// Statics outlive the scene objects, and a leftover LoadComplete would release the next run's menu
// early. The launch count is a preference and is not reset.
void InitGame::ResetLaunchState() {
    Instance = nullptr;
    LoadComplete = false;
    InitAds = false;
    config_loaded = false;
    on_off_rate = false;
}
