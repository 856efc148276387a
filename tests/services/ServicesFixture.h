/*
 * Resets the services' static launch state before and after each test, because statics outlive the
 * objects that set them.
 */
#pragma once
// The game fixture with the scripted platform installed and the start-up, remote and rating flags at launch values.

#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/analytics/ScriptedAnalytics.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/remoteconfig/ScriptedRemoteConfig.h"
#include "platform/review/ScriptedReview.h"
#include "services/consent/CMPManager.h"
#include "services/rate/PWRate.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "services/startup/InitGame.h"
#include "tests/game/GameFixture.h"

class ServicesFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetLaunch();
        platform = Platform::InstallScripted();
    }
    // The base goes down first, while the platform is still installed for whatever the game does
    // on its way out.
    void TearDown() override {
        GameFixture::TearDown();
        Platform::Shutdown();
        ResetLaunch();
    }
    static void ResetLaunch() {
        InitGame::ResetLaunchState();
        FireBaseRemote::ResetLaunchState();
        PWRate::Instance = nullptr;
        PWRate::PopupShowing = false;
        CMPManager::Initialized = false;
        // A test that stopped time would otherwise leave the next one paused.
        Time::SetTimeScale(1.0f);
    }
    // Steps of 0.05 s, so a run of one second takes about twenty.
    void Run(double seconds) { engine().RunFor(seconds, 0.05); }

    ScriptedPlatform platform;
};
