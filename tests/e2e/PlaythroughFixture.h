#pragma once
// The game as the app runs it, headless on the stepped clock: a data folder of its own with the preferences store on
// disk, the desktop stand-ins with a local remote configuration and a consent dialog the test answers, and launches
// that end through the quit path, so a later launch opens the same folder as a new process would.

#include "app/src/AppEnvironment.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/EventSystem.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "platform/dialogs/HeadlessDialogPresenter.h"
#include "tests/support/PlayerParts.h"
#include "tests/support/TempFolder.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class PlaythroughFixture : public ::testing::Test, protected PlayerParts {
protected:
    static constexpr uint32_t kSeed = 2501;
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr Vector2 kThumb{200.0f, 300.0f};

    void SetUp() override;
    void TearDown() override;

    // Starts the app on the data folder: the start-up scene, on a fresh engine.
    void Launch();
    // Ends the launch as the app does when the player quits: the quit is raised while the objects are there to hear
    // it, then the engine and the stand-ins go.
    void Quit();

    void Step(double seconds = kFrame) { m_engine->Step(seconds); }
    void Frames(int count) { m_engine->RunFrames(count, kFrame); }
    // Steps frames until condition holds (true) or seconds of game time have passed (false).
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    // The same for an answer of the stand-ins (consent, ads), which come on their own threads: each frame also
    // gives them a millisecond of real time, as frames on a device take real time.
    bool RunUntilAnswered(const std::function<bool()>& condition, double seconds);
    // A few such frames before an ad is asked for: the network answers the reload of the last one in real time, and
    // a request with nothing loaded falls back to an interstitial, which this run's configuration switches off.
    void LetAdsLoad();
    bool InScene(const std::string& name) const;

    // Taps a button the way its click reaches the game.
    static void Tap(ButtonEffectLogic* button);
    static void Tap(const Ref<ButtonEffectLogic>& button) { Tap(button.get()); }
    // Taps the button on the object of that name.
    static void TapNamed(const std::string& name);
    // The thumb on the floating joystick, pushed by offset (screen pixels, up is +y), or lifted.
    void Push(const Vector2& offset);
    void Lift();
    // One tap of the on-screen jump button.
    void TapJump();

    // From the home screen: taps the minigame's entry and waits for its scene and player.
    void Enter(int minigame, const std::string& scene);
    bool Grounded() const { return motor && motor->GroundingStatus.IsStableOnGround; }

    TempFolder folder;
    std::shared_ptr<HeadlessDialogPresenter> dialogs;
    DateTime now;

private:
    std::unique_ptr<Engine> m_engine;
    AppEnvironment m_environment;
    bool m_thumbDown = false;
    Vector2 m_thumbAt{};
};
