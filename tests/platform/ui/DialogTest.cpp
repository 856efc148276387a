/*
 * Runs the consent form, the review card and plain dialogs through the real buttons and labels of
 * the UI presenter. Tests tap buttons by index, and Labels gives the captions in that same order,
 * which shows what an index stands for. Consent results come from another thread and are waited
 * for; review and plain dialog answers are read straight after the tap. Stored answers go to a
 * file in the test's own temporary folder.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "engine/ui/Text.h"
#include "platform/consent/DesktopConsentService.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/dialogs/UiDialogPresenter.h"
#include "platform/review/DesktopReview.h"
#include "tests/platform/ui/PresenterFixture.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>

namespace {

class DialogTest : public PresenterFixture {
protected:
    void TearDown() override {
        std::filesystem::remove(answerFile);
        PresenterFixture::TearDown();
    }

    // Joins the captions in button order with a semicolon after each. "Consent;Do not consent;"
    // therefore means that index 0 agrees and index 1 refuses.
    std::string Labels() const {
        std::string labels;
        for (const Button* button : dialogs->buttons()) {
            labels += button->gameObject().GetComponentInChildren<Text>()->text() + ";";
        }
        return labels;
    }

    std::shared_ptr<UiDialogPresenter> dialogs = std::make_shared<UiDialogPresenter>();
    TempFolder folder;
    // Has to be declared after folder: members are initialised in order of declaration, and this
    // one uses it.
    const std::filesystem::path answerFile = folder.File("consent.json");
};

TEST_F(DialogTest, AgreeingOnTheConsentFormStoresTheConsent) {
    std::filesystem::remove(answerFile);
    auto consent = std::make_shared<DesktopConsentService>(answerFile, dialogs, DesktopConsentSettings{0.0, true});
    std::shared_ptr<IConsentForm> form;
    consent->LoadConsentForm([&](std::shared_ptr<IConsentForm> loaded, std::optional<FormError>) {
        MainThreadDispatcher::Post([&form, loaded] { form = loaded; });
    });
    ASSERT_TRUE(StepUntil([&] { return form != nullptr; }));
    std::atomic<bool> dismissed{false};
    // Set only when there is no error, so a failed dismissal shows up as a wait that runs out.
    form->Show([&](std::optional<FormError> error) { dismissed.store(!error); });
    ASSERT_TRUE(StepUntil([&] { return dialogs->isShowing(); }));
    Step();
    EXPECT_EQ(dialogs->titleLabel()->text(), "Your privacy matters");
    EXPECT_FALSE(dialogs->bodyLabel()->text().empty());
    EXPECT_EQ(Labels(), "Consent;Do not consent;");

    Tap(*dialogs->buttons().at(0));
    EXPECT_FALSE(dialogs->isShowing());
    ASSERT_TRUE(StepUntil([&] { return dismissed.load(); }));
    EXPECT_EQ(consent->consentGiven(), true);
    // The answer must be on disk by the time the dismissal is reported, in exactly this form.
    std::ifstream stored{answerFile};
    std::string line;
    std::getline(stored, line);
    EXPECT_EQ(line, R"({"consent":true})");
}

TEST_F(DialogTest, ThePrivacyOptionsFormChangesTheStoredAnswer) {
    std::filesystem::remove(answerFile);
    // Written before the service is created, since the stored answer is expected as soon as the
    // constructor returns.
    std::ofstream{answerFile} << R"({"consent":true})";
    auto consent = std::make_shared<DesktopConsentService>(answerFile, dialogs, DesktopConsentSettings{0.0, true});
    ASSERT_EQ(consent->consentGiven(), true);
    std::atomic<bool> dismissed{false};
    consent->ShowPrivacyOptionsForm([&](std::optional<FormError> error) { dismissed.store(!error); });
    ASSERT_TRUE(StepUntil([&] { return dialogs->isShowing(); }));
    EXPECT_EQ(dialogs->titleLabel()->text(), "Privacy options");
    Tap(*dialogs->buttons().at(1));
    ASSERT_TRUE(StepUntil([&] { return dismissed.load(); }));
    EXPECT_EQ(consent->consentGiven(), false);
    // A new service has only the file to go by, so this proves that the changed answer was saved
    // and not just remembered.
    EXPECT_EQ(std::make_shared<DesktopConsentService>(answerFile, dialogs)->consentGiven(), false);
}

TEST_F(DialogTest, TheReviewCardFallsBackToTheStorePage) {
    auto device = std::make_shared<ScriptedDevice>();
    const std::string store = DesktopReview::StorePageUrl("com.example.skytruss");
    auto review =
        std::make_shared<DesktopReview>(dialogs, nullptr, DesktopReviewSettings{"Skytruss", store, 0.0}, device);
    std::optional<ReviewInfo> info;
    review->RequestReviewFlow([&](std::optional<ReviewInfo> answer, ReviewErrorCode) { info = answer; });
    ASSERT_TRUE(StepUntil([&] { return info.has_value(); }));
    std::optional<ReviewErrorCode> result;
    review->LaunchReviewFlow(*info, [&](ReviewErrorCode error) { result = error; });
    ASSERT_TRUE(dialogs->isShowing());
    EXPECT_EQ(dialogs->titleLabel()->text(), "Rate Skytruss");
    // The store page in the settings adds the middle button, which moves "Not now" to index 2.
    EXPECT_EQ(Labels(), "Submit 5 stars;Review in the store;Not now;");

    Tap(*dialogs->buttons().at(1));
    // Going to the store counts as a completed flow, just like the other answers, and the address
    // is handed to the device.
    EXPECT_EQ(result, ReviewErrorCode::NoError);
    EXPECT_EQ(device->openedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.skytruss"}));
}

TEST_F(DialogTest, DialogsAskedForWhileOneIsUpWaitTheirTurn) {
    std::vector<std::string> answers;
    dialogs->ShowDialog(DialogRequest{"First", "", {"A", "B"}},
                        [&](int b) { answers.push_back("first " + std::to_string(b)); });
    // Asked for while the first dialog is up, so it must wait without replacing the first one's
    // title or buttons.
    dialogs->ShowDialog(DialogRequest{"Second", "", {"C"}},
                        [&](int b) { answers.push_back("second " + std::to_string(b)); });
    EXPECT_EQ(dialogs->titleLabel()->text(), "First");
    Tap(*dialogs->buttons().at(1));
    // The waiting dialog follows as soon as the first is answered; the test steps no extra frames
    // for it.
    ASSERT_TRUE(dialogs->isShowing());
    EXPECT_EQ(dialogs->titleLabel()->text(), "Second");
    Tap(*dialogs->buttons().at(0));
    EXPECT_FALSE(dialogs->isShowing());
    // Each callback receives the index of the button pressed in its own dialog: B is 1 in the
    // first, C is 0 in the second.
    EXPECT_EQ(answers, (std::vector<std::string>{"first 1", "second 0"}));
    Frames(2);
    EXPECT_TRUE(dialogs->buttons().empty());
}

}  // namespace
