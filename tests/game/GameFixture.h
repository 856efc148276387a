#pragma once
// A fresh engine with an empty in-memory preferences store, a fixed wall clock, and the game's shared state
// (key suffix, cached game state, single instances) back at launch values.

#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/GameManager.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "services/ads/AdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Data/DataController.h"

#include <string>
#include <vector>

class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::Bind(PreferencesStore::OpenInMemory());
        DataController::ResetCache();
        ResetGameState();
        now = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
        DateTime::SetNowSource([this] { return now; });
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
    }
    void TearDown() override {
        TrackingEvent::SetObserver(nullptr);
        DateTime::SetNowSource(nullptr);
        EngineFixture::TearDown();
        PlayerPrefs::Bind(nullptr);
        DataController::ResetCache();
        ResetGameState();
    }

    // The game's key suffix and cached game state at launch values, as a new process would find them.
    static void ResetGameState() {
        IdleGameBase_PrefData::m_currentMinigame = 0;
        VezezIvuDido_DataController::ResetStatics();
    }

    DateTime now;
    std::vector<std::string> events;
};
