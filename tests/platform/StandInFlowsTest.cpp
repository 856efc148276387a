/*
 * Runs the scripted and desktop platform services through the calls a game makes: ask for a review
 * and launch it, update consent and then load and show its form, and swap services in the Platform
 * registry. Answers arrive after the call, so the tests step frames and then read locals that the
 * callbacks filled. In the consent flow the callbacks run on another thread: atomics carry their
 * results, and MainThreadDispatcher carries the next step back. The registry is reached through
 * static functions and outlives a test body, so it is shut down after each test.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "platform/Platform.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/consent/ScriptedConsentService.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/dialogs/HeadlessDialogPresenter.h"
#include "platform/review/DesktopReview.h"
#include "platform/review/ScriptedReview.h"
#include "tests/platform/RealTimeFixture.h"

#include <atomic>
#include <thread>

namespace {

class StandInFlowsTest : public RealTimeFixture {
protected:
    // Runs even when a failed ASSERT leaves the test early, so no installed service reaches the
    // next test. The registry is emptied while the engine is still up.
    void TearDown() override {
        Platform::Shutdown();
        RealTimeFixture::TearDown();
    }
};

TEST_F(StandInFlowsTest, DesktopReviewFailsOfflineAndWithoutAScreen) {
    bool online = false;
    auto dialogs = std::make_shared<HeadlessDialogPresenter>();
    // The lambda reads online by reference, so setting it to true later changes what this same
    // review object sees on its next request.
    auto review = std::make_shared<DesktopReview>(
        dialogs, [&online] { return online; }, DesktopReviewSettings{"Skytruss", "", 0.0});
    std::optional<ReviewErrorCode> requested;
    review->RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        EXPECT_FALSE(info.has_value());
        requested = error;
    });
    // The empty optional doubles as the "not answered yet" flag, so one variable holds both the
    // wait condition and the result.
    ASSERT_TRUE(StepUntil([&] { return requested.has_value(); }));
    EXPECT_EQ(requested, ReviewErrorCode::NetworkError);

    online = true;
    std::optional<ReviewInfo> info;
    review->RequestReviewFlow([&](std::optional<ReviewInfo> answer, ReviewErrorCode) { info = answer; });
    ASSERT_TRUE(StepUntil([&] { return info.has_value(); }));
    std::optional<ReviewErrorCode> launched;
    review->LaunchReviewFlow(*info, [&](ReviewErrorCode error) { launched = error; });
    // No frame is stepped after the launch, so the card must already be up when LaunchReviewFlow
    // returns.
    ASSERT_TRUE(dialogs->isShowing());
    // Without a store page to offer, the card has only its two answers.
    EXPECT_EQ(dialogs->current().buttons, (std::vector<std::string>{"Submit 5 stars", "Not now"}));
    EXPECT_TRUE(dialogs->Press("Not now"));
    // Declining also gives NoError: the code says that the flow ran through, not that the player
    // rated.
    EXPECT_EQ(launched, ReviewErrorCode::NoError);

    auto headless = std::make_shared<DesktopReview>(nullptr, nullptr, DesktopReviewSettings{"Skytruss", "", 0.0});
    // Without the reset, the NoError left from the first launch would end the wait at once and the
    // old value would be compared.
    launched.reset();
    // The info from the first object is reused, so only the launch without a dialog presenter is
    // under test.
    headless->LaunchReviewFlow(*info, [&](ReviewErrorCode error) { launched = error; });
    ASSERT_TRUE(StepUntil([&] { return launched.has_value(); }));
    EXPECT_EQ(launched, ReviewErrorCode::PlayStoreNotFound);
}

TEST_F(StandInFlowsTest, ScriptedReviewAnswersWithTheScriptedErrorsOnTheMainThread) {
    ScriptedReview review;
    review.SetRequestError(ReviewErrorCode::InvalidRequest);
    std::optional<ReviewErrorCode> requested;
    review.RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        EXPECT_FALSE(info.has_value());
        requested = error;
    });
    // The callback must not run inside the request itself; the single Step that follows has to
    // deliver it.
    EXPECT_FALSE(requested.has_value());
    Step();
    EXPECT_EQ(requested, ReviewErrorCode::InvalidRequest);

    review.SetLaunchError(ReviewErrorCode::PlayStoreNotFound);
    std::optional<ReviewErrorCode> launched;
    // The failed request handed out no info, so one is made by hand.
    review.LaunchReviewFlow(ReviewInfo{1}, [&](ReviewErrorCode error) { launched = error; });
    Step();
    EXPECT_EQ(launched, ReviewErrorCode::PlayStoreNotFound);
    // Calls that end in an error are counted too: both of these failed, and each counter still
    // stands at 1.
    EXPECT_EQ(review.requestCount(), 1);
    EXPECT_EQ(review.launchCount(), 1);
}

// One row of the consent test. expectedCalls lists the service calls in order up to where the flow
// stops, so a failed update leaves just "update". An empty expectedAnswer means that no answer may
// be recorded.
struct ConsentFlowCase {
    const char* name;
    ConsentScript script;
    bool underAge;
    std::vector<std::string> expectedCalls;
    std::optional<bool> expectedAnswer;
    bool expectError;
};

TEST_F(StandInFlowsTest, ScriptedConsentFlowsFollowTheirScripts) {
    ConsentScript agrees;
    agrees.status = ConsentStatus::Required;
    // Every variant is a copy of agrees with one field changed, so exactly one step decides how
    // its flow ends.
    ConsentScript refuses = agrees;
    refuses.answer = false;
    ConsentScript updateFails = agrees;
    updateFails.updateError = FormError{2, "offline"};
    ConsentScript loadFails = agrees;
    loadFails.loadError = FormError{3, "no form"};
    ConsentScript dismissFails = agrees;
    dismissFails.dismissError = FormError{4, "closed"};
    const std::vector<ConsentFlowCase> cases{
        {"agrees", agrees, false, {"update", "load form", "show form"}, true, false},
        {"refuses under age", refuses, true, {"update under-age", "load form", "show form"}, false, false},
        {"update fails", updateFails, false, {"update"}, std::nullopt, true},
        {"load fails", loadFails, false, {"update", "load form"}, std::nullopt, true},
        {"dismiss fails", dismissFails, false, {"update", "load form", "show form"}, std::nullopt, true},
    };
    for (const ConsentFlowCase& flow : cases) {
        auto consent = std::make_shared<ScriptedConsentService>();
        consent->callbacks().SetRoute({CallbackThreadKind::SdkThread, 0.0});
        consent->SetScript(flow.script);
        const std::thread::id mainThread = std::this_thread::get_id();
        // Starts true and is only and-ed with later results, so a single callback on the main
        // thread turns it false for good. The separate load and store are enough because each step
        // of the flow starts after the one before it has noted its result.
        std::atomic<bool> offMain{true};
        std::atomic<bool> failed{false};
        std::atomic<bool> finished{false};
        const auto note = [&](const std::optional<FormError>& error) {
            offMain.store(offMain.load() && std::this_thread::get_id() != mainThread);
            if (error) {
                // failed is stored before finished, so the main thread reads the right value once
                // it sees finished. An error has to finish the flow itself, because the later
                // steps that would do so are never reached.
                failed.store(true);
                finished.store(true);
            }
        };
        // The game's flow: update, then load the form and show it, each step from the main thread.
        consent->RequestConsentInfoUpdate({flow.underAge}, [&, consent](std::optional<FormError> error) {
            note(error);
            if (error) {
                return;
            }
            // consent and form are captured by value: they belong to the enclosing callback and
            // would dangle once it returns. The rest refers to locals of this loop pass.
            MainThreadDispatcher::Post([&, consent] {
                consent->LoadConsentForm([&](std::shared_ptr<IConsentForm> form, std::optional<FormError> loadError) {
                    note(loadError);
                    if (loadError) {
                        return;
                    }
                    MainThreadDispatcher::Post([&, form] {
                        form->Show([&](std::optional<FormError> shown) {
                            note(shown);
                            finished.store(true);
                        });
                    });
                });
            });
        });
        ASSERT_TRUE(StepUntil([&] { return finished.load(); })) << flow.name;
        // finished is set inside a callback that may still be running. Waiting here lets it end
        // before the locals it refers to go out of scope.
        consent->callbacks().WaitIdle();
        EXPECT_EQ(consent->calls(), flow.expectedCalls) << flow.name;
        EXPECT_EQ(consent->consentGiven(), flow.expectedAnswer) << flow.name;
        EXPECT_EQ(failed.load(), flow.expectError) << flow.name;
        EXPECT_TRUE(offMain.load()) << flow.name;
        EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required) << flow.name;
    }
}

TEST_F(StandInFlowsTest, TheRegistryHandsOutWhatWasInstalledAndReplaced) {
    const ScriptedPlatform scripted = Platform::InstallScripted();
    EXPECT_EQ(Platform::Ads(), scripted.ads);
    EXPECT_EQ(Platform::Consent(), scripted.consent);
    EXPECT_EQ(Platform::Review(), scripted.review);
    // One scripted device fills the network, system and vibrator slots, which is why replacing the
    // system slot below must leave the vibrator on the old device.
    EXPECT_EQ(Platform::Network(), scripted.device);
    EXPECT_EQ(Platform::System(), scripted.device);

    auto otherAds = std::make_shared<ScriptedAdNetwork>();
    Platform::SetAds(otherAds);
    EXPECT_EQ(Platform::Ads(), otherAds);
    // Replacing one service leaves the others in place.
    EXPECT_EQ(Platform::Consent(), scripted.consent);

    auto device = std::make_shared<ScriptedDevice>();
    Platform::SetSystem(device);
    EXPECT_EQ(Platform::System(), device);
    EXPECT_EQ(Platform::Vibrator(), scripted.device);

    // TearDown calls this a second time, so shutting down twice has to work.
    Platform::Shutdown();
    // After the shutdown, fresh scripted stand-ins: nothing from before comes back.
    const auto after = Platform::Ads();
    ASSERT_NE(after, nullptr);
    // otherAds and scripted still own the old objects, so a new one cannot get the same address
    // and spoil these comparisons.
    EXPECT_NE(after, otherAds);
    EXPECT_NE(after, scripted.ads);
    EXPECT_NE(Platform::Consent(), scripted.consent);
}

}  // namespace

// Uses no fixture, because the test itself must decide when the engine ends.
TEST(PlatformResetTest, ServicesInstalledForOneRunAreGoneWhenItsEngineEnds) {
    auto engine = std::make_unique<Engine>();
    const ScriptedPlatform scripted = Platform::InstallScripted();
    EXPECT_EQ(Platform::Ads(), scripted.ads);
    engine.reset();
    EXPECT_NE(Platform::Ads(), scripted.ads);
    // The Ads call above may have put a new service in the registry, and no TearDown clears it
    // here.
    Platform::Shutdown();
}
