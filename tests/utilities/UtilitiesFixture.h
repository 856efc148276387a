#pragma once
// A fresh engine with an empty in-memory preferences store and the shared settings cache cleared.

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Data/DataController.h"

class UtilitiesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::Bind(PreferencesStore::OpenInMemory());
        DataController::ResetCache();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PlayerPrefs::Bind(nullptr);
        DataController::ResetCache();
    }
};
