/*
 * Runs the consent flow and its scene gate against a scripted consent service and checks what they
 * leave in CMPManager's static flags, the time scale and the audio pause. A test installs a script
 * together with a callback route, which decides whether answers arrive inside the call, when the
 * test releases them, or from another thread. The flow then runs either directly through UMP or
 * through a CMPManager component that needs frames to act on the flags. Because those flags are
 * static and shared, they have to be reset before a script is installed, and results must be read
 * before the next installation.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/consent/ScriptedConsentService.h"
#include "services/consent/CMPManager.h"
#include "services/consent/UMP.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using GoogleCMP::UMP;

class ConsentGateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        // The platform goes down before the flags are cleared, so anything set during its shutdown
        // is wiped as well.
        Platform::Shutdown();
        Reset();
        EngineFixture::TearDown();
    }

    // These values are static or engine-wide and outlast a test object, so they are put back at
    // both ends of a test and again whenever a script is installed.
    static void Reset() {
        CMPManager::Instance = nullptr;
        CMPManager::RequireCmp = false;
        CMPManager::Initialized = false;
        CMPManager::Pause = false;
        CMPManager::Answer = ConsentAnswer::Unknown;
        AudioListener::SetPause(false);
        Time::SetTimeScale(1.0f);
    }

    // Starts from clean flags and an empty log, so one test body can run several scripts in turn
    // and a log check covers just the latest one. The returned service is what a test uses to
    // release held callbacks and to read the recorded calls.
    std::shared_ptr<ScriptedConsentService> Install(const ConsentScript& script, CallbackThreadKind route) {
        Reset();
        Debug::ClearHistory();
        const std::shared_ptr<ScriptedConsentService> consent = Platform::InstallScripted().consent;
        consent->SetScript(script);
        consent->callbacks().SetRoute({route, 0.0});
        return consent;
    }

    // Holds what was observed while the gate object still existed; the flags that outlive it are
    // read from CMPManager instead.
    struct GateRun {
        bool held = false;  // time stood still and audio was paused in some frame
        float endScale = 0.0f;
        bool audioPausedAtEnd = false;
    };

    // Runs the gate on a scene object, letting one step of the flow through every few frames.
    GateRun RunGate(ScriptedConsentService& consent, float startScale) {
        // The scale is set before the component exists, so a start value other than 0 or 1 shows
        // later whether the gate touched it.
        Time::SetTimeScale(startScale);
        GameObject* object = GameObject::Create("Consent");
        object->AddComponent<CMPManager>();
        GateRun run;
        // A flow with a form takes three releases: the update, the form and the dismissal. Six
        // rounds leave room to spare, and a script that ends early merely has nothing left to
        // release.
        for (int stage = 0; stage < 6; ++stage) {
            Frames(2);
            // The sample is taken after the gate has had its frames and before the next release,
            // which may end the hold. The result is latched because later rounds see the game
            // running again. Both conditions must be true in the same sample.
            run.held = run.held || (Time::timeScale() == 0.0f && AudioListener::pause());
            consent.callbacks().ReleaseHeld();
        }
        // The last release comes after the last sample, so the gate gets two more frames to act on
        // it before the end state is read.
        Frames(2);
        run.endScale = Time::timeScale();
        run.audioPausedAtEnd = AudioListener::pause();
        // The end state has been read by now. Destroying the gate also releases the game, and
        // reading afterwards would hide a flow that failed to do so.
        Destroy(object);
        Step();
        return run;
    }
};

// Plays each script twice: once by calling the flow directly with immediate answers, which shows
// the value its callback gets, and once through the component with held answers, which shows the
// effect on the game.
TEST_F(ConsentGateTest, EveryEndOfTheFlowSettlesTheGateAndKeepsThePlayersAnswer) {
    const FormError updateError{3, "offline"};
    const FormError loadError{4, "no form"};
    const FormError dismissError{5, "dismissed badly"};
    using Status = ConsentStatus;
    using Privacy = PrivacyOptionsRequirementStatus;
    // The validated field is the callback's argument, held comes from the sampled run, and the
    // others are compared with CMPManager afterwards. Note that pause and held differ: with no
    // form needed the Pause flag ends up true, yet the game was not stopped in any sample.
    struct Case {
        const char* name;
        // Filled by position: update error, consent status, privacy options requirement, load
        // error, dismissal error, and last whether the player agrees.
        ConsentScript script;
        bool validated;
        bool pause;
        bool requireCmp;
        bool held;
        ConsentAnswer answer;
        const char* logged;  // null: no consent line
    };
    // In these rows requireCmp follows the privacy requirement, even when the update fails. A form
    // that fails to load leaves Pause false and holds nothing, while a failed dismissal comes
    // after the form was up, so the game was held but the answer stays Unknown.
    const Case cases[] = {
        {"update fails",
         {updateError, Status::Required, Privacy::Required, {}, {}, true},
         false,
         false,
         true,
         false,
         ConsentAnswer::Unknown,
         "[UMP]FormError_3_offline"},
        {"no form needed",
         {{}, Status::NotRequired, Privacy::NotRequired, {}, {}, true},
         true,
         true,
         false,
         false,
         ConsentAnswer::NotRequired,
         nullptr},
        {"agreed at an earlier launch",
         {{}, Status::Obtained, Privacy::Required, {}, {}, true},
         true,
         true,
         true,
         false,
         ConsentAnswer::Obtained,
         nullptr},
        {"form fails to load",
         {{}, Status::Required, Privacy::Required, loadError, {}, true},
         false,
         false,
         true,
         false,
         ConsentAnswer::Unknown,
         nullptr},
        {"dismissal fails",
         {{}, Status::Required, Privacy::NotRequired, {}, dismissError, true},
         false,
         true,
         false,
         true,
         ConsentAnswer::Unknown,
         nullptr},
        {"player agrees",
         {{}, Status::Required, Privacy::Required, {}, {}, true},
         true,
         true,
         true,
         true,
         ConsentAnswer::Obtained,
         nullptr},
        {"player declines",
         {{}, Status::Required, Privacy::Required, {}, {}, false},
         true,
         true,
         true,
         true,
         ConsentAnswer::Refused,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback's value, straight from the flow.
        Install(c.script, CallbackThreadKind::Caller);
        // An empty optional tells a callback that did not run from one that passed false, and the
        // counter catches a second call. Answers on the Caller route arrive before ShowConsentForm
        // returns, so no frames are needed.
        std::optional<bool> validated;
        int calls = 0;
        UMP::ShowConsentForm([&](bool value) {
            validated = value;
            ++calls;
        });
        EXPECT_EQ(validated, c.validated);
        EXPECT_EQ(calls, 1);

        // The gate in a scene, one step of the flow at a time.
        const auto consent = Install(c.script, CallbackThreadKind::Held);
        // A start scale of 0.5 differs from the held value 0 and the released value 1, so the
        // three outcomes cannot be confused.
        const GateRun run = RunGate(*consent, 0.5f);
        EXPECT_TRUE(CMPManager::Initialized);
        EXPECT_EQ(CMPManager::Pause, c.pause);
        EXPECT_EQ(CMPManager::RequireCmp, c.requireCmp);
        EXPECT_EQ(CMPManager::Answer.load(), c.answer) << ToString(CMPManager::Answer.load());
        EXPECT_EQ(run.held, c.held);
        // Released to 1 after a hold; otherwise never touched.
        EXPECT_EQ(run.endScale, c.held ? 1.0f : 0.5f);
        EXPECT_FALSE(run.audioPausedAtEnd);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        } else {
            // Install emptied the history for this run, so a line logged by an earlier row cannot
            // show up here.
            EXPECT_FALSE(Logged("[UMP]"));
        }
    }
}

// Walks one flow release by release to pin both edges of the hold: time still runs while the form
// is merely loaded, stops in the frame after it is shown, and runs again in the frame after it is
// dismissed.
TEST_F(ConsentGateTest, TheGameIsHeldExactlyWhileTheFormIsUp) {
    const auto consent = Install({{}, ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required, {}, {}, true},
                                 CallbackThreadKind::Held);
    GameObject::Create("Consent")->AddComponent<CMPManager>();
    Frames(2);
    // A count of one also shows that the steps are chained: the next callback is not queued until
    // the previous one has run.
    EXPECT_EQ(consent->callbacks().ReleaseHeld(), 1u);  // the update: the form is loaded
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(CMPManager::Pause);
    EXPECT_EQ(consent->callbacks().ReleaseHeld(), 1u);  // the form: shown, waiting for the player
    // The flag changes inside the release itself. The scale is read after a frame, which gives the
    // gate its turn to apply the flag.
    EXPECT_TRUE(CMPManager::Pause);
    Step();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    // Thirty frames without a release show that the hold does not run out by itself while the
    // player is still deciding.
    Frames(30);
    EXPECT_FALSE(CMPManager::Initialized);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(consent->callbacks().ReleaseHeld(), 1u);  // dismissed
    EXPECT_TRUE(CMPManager::Initialized);
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

// Here the answers come from another thread, so the test has to wait in real time instead of
// releasing them.
TEST_F(ConsentGateTest, CallbacksFromTheServiceThreadSettleTheGate) {
    Install({{}, ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required, {}, {}, true},
            CallbackThreadKind::SdkThread);
    GameObject::Create("Consent")->AddComponent<CMPManager>()->tagForUnderAgeOfConsent = true;
    // The service's thread answers in real time.
    for (int frame = 0; frame < 2000 && !CMPManager::Initialized; ++frame) {
        // Frames keep running while the thread works. With 2000 rounds of at least a millisecond,
        // a lost callback fails the check below after a couple of seconds instead of hanging the
        // test.
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(CMPManager::Initialized);
    EXPECT_EQ(CMPManager::Answer.load(), ConsentAnswer::Obtained);
    // Initialized can turn true after the loop's last frame, so the gate gets one more to restore
    // the scale.
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ConsentGateTest, TheUnderAgeTagIsASettingThatDefaultsToOff) {
    for (const bool underAge : {false, true}) {
        const auto consent = Install({}, CallbackThreadKind::Caller);
        GameObject* object = GameObject::Create("Consent");
        // The tag is assigned after the component was added and still reaches the request, so the
        // update must not be sent before the first frame.
        object->AddComponent<CMPManager>()->tagForUnderAgeOfConsent = underAge;
        Step();
        // Stops here if nothing was recorded, since front() on an empty list is undefined.
        ASSERT_FALSE(consent->calls().empty());
        EXPECT_EQ(consent->calls().front(), underAge ? "update under-age" : "update");
        Destroy(object);
        Step();
    }
}

TEST_F(ConsentGateTest, AFlowWithoutACallbackStillSetsItsFlags) {
    Install({{}, ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required, {}, {}, false},
            CallbackThreadKind::Caller);
    // There is no gate in the scene, so these flags are set by the flow itself, and a null
    // callback must not keep it from getting that far.
    UMP::ShowConsentForm(nullptr);
    EXPECT_TRUE(CMPManager::Pause);
    EXPECT_TRUE(CMPManager::RequireCmp);
    EXPECT_EQ(CMPManager::Answer.load(), ConsentAnswer::Refused);
    EXPECT_FALSE(CMPManager::Initialized);  // only the gate's own callback ends the gate
}

TEST_F(ConsentGateTest, ThePrivacyOptionsFormMovesOnlyTheAnswer) {
    const auto consent = Install({{}, ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required, {}, {}, true},
                                 CallbackThreadKind::Caller);
    GameObject::Create("Consent")->AddComponent<CMPManager>();
    Frames(2);
    ASSERT_EQ(CMPManager::Answer.load(), ConsentAnswer::Obtained);
    EXPECT_TRUE(UMP::RequirePrivacyOptionsForm());

    // The script is swapped on the running service. Calling Install again would reset the flags
    // that this test expects to stay as they are.
    consent->SetScript({{}, ConsentStatus::Obtained, PrivacyOptionsRequirementStatus::Required, {}, {}, false});
    UMP::ShowPrivacyOptionsForm();
    Frames(2);
    EXPECT_EQ(consent->calls().back(), "show privacy options");
    EXPECT_EQ(CMPManager::Answer.load(), ConsentAnswer::Refused);
    EXPECT_TRUE(CMPManager::Initialized);
    EXPECT_TRUE(CMPManager::Pause);
    EXPECT_TRUE(CMPManager::RequireCmp);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(ConsentGateTest, GoingAwayWhileTheFormIsUpReleasesTheGame) {
    const auto consent = Install({{}, ConsentStatus::Required, PrivacyOptionsRequirementStatus::Required, {}, {}, true},
                                 CallbackThreadKind::Held);
    GameObject* object = GameObject::Create("Consent");
    object->AddComponent<CMPManager>();
    Step();
    // The first release runs the update callback, which queues the form callback that the second
    // one runs. The form is then up, and the following frame applies the hold.
    consent->callbacks().ReleaseHeld();
    consent->callbacks().ReleaseHeld();
    Step();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Without a release on destruction the time scale would stay at 0 with no component left to
    // restore it.
    Destroy(object);
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
    // The pending callback outlives the gate, so it has to work on static state and not on the
    // destroyed component.
    consent->callbacks().ReleaseHeld();  // a late dismissal still ends the flow
    EXPECT_TRUE(CMPManager::Initialized);
}

}  // namespace
