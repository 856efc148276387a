#pragma once
// A fresh engine with the scripted platform, an empty preferences store, the start-up and consent flags at
// their launch values, and the ad layer built as a scene builds it. Analytics event names are recorded.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "platform/Platform.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/attribution/ScriptedAttribution.h"
#include "platform/device/ScriptedDevice.h"
#include "services/ads/AdLayer.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdsAdapter.h"
#include "services/ads/V1_AdmobManager.h"
#include "services/analytics/TrackingEvent.h"
#include "services/consent/CMPManager.h"
#include "services/rate/PWRate.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "services/startup/InitGame.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/UINotify.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class AdsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_wasDebugBuild = Application::isDebugBuild();
        Application::SetDebugBuild(true);
        PlayerPrefs::Bind(PreferencesStore::OpenInMemory());
        DataController::ResetCache();
        platform = Platform::InstallScripted();
        ResetFlags();
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
    }
    void TearDown() override {
        TrackingEvent::SetObserver(nullptr);
        EngineFixture::TearDown();
        ResetFlags();
        PlayerPrefs::Bind(nullptr);
        DataController::ResetCache();
        Application::SetDebugBuild(m_wasDebugBuild);
    }

    static void ResetFlags() {
        CMPManager::Initialized = false;
        CMPManager::Answer = ConsentAnswer::Unknown;
        InitGame::InitAds = false;
        InitGame::LoadComplete = false;
        InitGame::on_off_rate = false;
        InitGame::Instance = nullptr;
        FireBaseRemote::initialized = false;
        PWRate::PopupShowing = false;
        GameManager::Instance = nullptr;
        AdsAdapter::ResetStatics();
    }

    // The layer on a start-up object, as a scene installs it.
    AdLayerParts Build() {
        parts = AddAdLayer(*GameObject::Create("Startup"));
        return parts;
    }

    // Consent ended and start-up allowed ads: the layer starts the network and every format loads.
    AdLayerParts BuildStarted() {
        Build();
        CMPManager::Initialized = true;
        InitGame::InitAds = true;
        Frames(4);
        return parts;
    }

    // A toast manager with one notice; the label shows the last toast.
    Text& AddToasts() {
        GameObject* root = GameObject::Create("Notify");
        GameObject* notice = GameObject::Create("Notice", &root->transform());
        notice->SetActive(false);
        Text* label = notice->AddComponent<Text>();
        UINotify* notify = root->AddComponent<UINotify>();
        notify->notifies = {notice};
        notify->txtNotifies = {label};
        return *label;
    }

    // The no-interstitial window of the launch has passed.
    void PassWindow() { parts.ads->_lastTimeNoInter = static_cast<float>(parts.ads->_noInterDuration); }

    GameManager& PlayMinigame(int index) {
        GameManager* manager = GameObject::Create("Game")->AddComponent<GameManager>();
        manager->miniGameIndex = index;
        return *manager;
    }

    // Steps frames until the game clock reaches t.
    void RunUntil(double t, double dt = 0.1) {
        while (Time::time() + 1e-6 < t) {
            Step(dt);
        }
    }

    int CountCalls(const std::string& prefix) const {
        const auto calls = platform.ads->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& call) { return call.starts_with(prefix); }));
    }
    // The gaps, in whole seconds, between further calls starting with prefix until the clock reaches until.
    std::vector<double> CallGaps(const std::string& prefix, double until, double dt = 0.05) {
        std::vector<double> gaps;
        int seen = CountCalls(prefix);
        double last = Time::time();
        while (Time::time() < until) {
            Step(dt);
            if (CountCalls(prefix) > seen) {
                seen = CountCalls(prefix);
                gaps.push_back(std::round(Time::time() - last));
                last = Time::time();
            }
        }
        return gaps;
    }
    int CountEvents(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    bool Sent(const std::string& name) const { return CountEvents(name) > 0; }

    std::shared_ptr<BannerView> View(AdFormat format) const {
        std::shared_ptr<BannerView> last;
        for (const auto& view : platform.ads->bannerViews()) {
            if (view->format() == format && !view->wasDestroyed()) {
                last = view;
            }
        }
        return last;
    }
    bool Visible(AdFormat format) const {
        const auto view = View(format);
        return view && view->isVisible();
    }

    ScriptedPlatform platform;
    AdLayerParts parts;
    std::vector<std::string> events;

private:
    bool m_wasDebugBuild = true;
};
