/*
 * Checks that process-wide settings are put back when the last living Engine ends, and not when a
 * nested one does. The test changes the physics flag, preferences, camera input and clock, lets an
 * inner engine come and go, then ends the outer one and expects none of the changes to remain.
 */
#include "engine/camera/CameraInput.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
void DirtyEverything() {
    Physics::SetQueriesHitTriggers(true);
    PlayerPrefs::Bind(PreferencesStore::OpenInMemory());
    PlayerPrefs::SetInt("level", 7);
    CameraInput::Install([](std::string_view) { return 1.0f; });
    DateTime::SetNowSource([] { return DateTime::FromParts(2099, 1, 1, 0, 0); });
}
}  // namespace

TEST(ProcessStaticsTest, TheLastEngineToEndPutsProcessWideStateBack) {
    auto outer = std::make_unique<Engine>();
    DirtyEverything();
    {
        // A nested engine (a tool run inside a test) leaves the outer run's state alone.
        Engine inner;
    }
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 7);
    EXPECT_TRUE(CameraInput::IsInstalled());

    outer.reset();
    EXPECT_FALSE(Physics::queriesHitTriggers());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(PlayerPrefs::Store().IsInMemory());
    EXPECT_FALSE(CameraInput::IsInstalled());
    EXPECT_GE(DateTime::Now().year(), 2024);
    // The planted clock says 2099, so an earlier year shows that it is gone.
    EXPECT_LT(DateTime::Now().year(), 2099);
}
