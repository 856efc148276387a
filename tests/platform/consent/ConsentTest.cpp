/*
 * Runs the desktop consent service against a real answer file and a headless dialog presenter,
 * from the question to the stored answer and its reading by a second service. The service's
 * callbacks arrive on other threads, so they set atomics or post to the main thread while the test
 * steps frames until the result shows. A restart is played by building a new service on the same
 * file. The other tests give it an answer file it cannot read and a disk it cannot write to.
 */
#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/consent/DesktopConsentService.h"
#include "platform/dialogs/HeadlessDialogPresenter.h"
#include "tests/platform/RealTimeFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace {

class ConsentTest : public RealTimeFixture {};

TEST_F(ConsentTest, TheFormIsARealDialogWhoseAnswerIsStoredAcrossStarts) {
    const TempFolder folder;
    const auto file = folder.File("consent.json");
    std::filesystem::remove(file);
    auto dialogs = std::make_shared<HeadlessDialogPresenter>();
    {
        auto consent = std::make_shared<DesktopConsentService>(file, dialogs, DesktopConsentSettings{0.0, true});
        const std::thread::id mainThread = std::this_thread::get_id();
        // Starts true and each callback ands its own finding in, so one call on the main thread,
        // or one with an error, turns it false for good. The load and store pair is enough because
        // the form is shown after the first callback has been seen to finish.
        std::atomic<bool> offMain{true};
        std::atomic<bool> updated{false};
        consent->RequestConsentInfoUpdate({}, [&](std::optional<FormError> error) {
            // Stored before the flag that ends the wait, so the main thread cannot go on with the
            // finding still missing.
            offMain.store(offMain.load() && std::this_thread::get_id() != mainThread && !error);
            updated.store(true);
        });
        ASSERT_TRUE(StepUntil([&] { return updated.load(); }));
        EXPECT_EQ(consent->consentStatus(), ConsentStatus::Required);
        std::shared_ptr<IConsentForm> form;
        // The form is a plain shared_ptr that the main thread reads in its wait. The callback
        // therefore posts the assignment instead of making it, and its copy of the pointer keeps
        // the form alive until then.
        consent->LoadConsentForm([&](std::shared_ptr<IConsentForm> loaded, std::optional<FormError>) {
            MainThreadDispatcher::Post([&form, loaded] { form = loaded; });
        });
        ASSERT_TRUE(StepUntil([&] { return form != nullptr; }));
        std::atomic<bool> dismissed{false};
        form->Show([&](std::optional<FormError> error) {
            offMain.store(offMain.load() && std::this_thread::get_id() != mainThread && !error);
            dismissed.store(true);
        });
        ASSERT_TRUE(StepUntil([&] { return dialogs->isShowing(); }));
        EXPECT_TRUE(dialogs->Press("Do not consent"));
        ASSERT_TRUE(StepUntil([&] { return dismissed.load(); }));
        EXPECT_TRUE(offMain.load());
        // An empty optional does not equal false, so this demands a given "no" and not merely a
        // missing answer.
        EXPECT_EQ(consent->consentGiven(), false);
    }
    // The test's pointers to the first service and its form went with the block above, so this
    // answer has to come from the file.
    auto again = std::make_shared<DesktopConsentService>(file, dialogs, DesktopConsentSettings{0.0, true});
    EXPECT_EQ(again->consentGiven(), false);
    std::filesystem::remove(file);
}

TEST_F(ConsentTest, AnAnswerFileThatCannotBeReadAsksAgainAndSaysWhatHappenedToIt) {
    struct Case {
        const char* name;
        bool folder;
        std::string says;
        bool movedAside;
    };
    const Case cases[] = {
        {"folder", true, "is a folder", false},
        {"damaged", false, "moved to", true},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const auto file = folder.File("consent.json");
        if (c.folder) {
            std::filesystem::create_directories(file);
        } else {
            // The text is well-formed JSON, but 1e400 lies beyond the largest double, about
            // 1.8e308, and is no boolean either.
            std::ofstream{file} << "{\"consent\": 1e400}";
        }
        auto consent = std::make_shared<DesktopConsentService>(file, std::make_shared<HeadlessDialogPresenter>(),
                                                               DesktopConsentSettings{0.0, true});
        EXPECT_FALSE(consent->consentGiven().has_value()) << c.name;
        EXPECT_TRUE(Logged(c.says)) << c.name;
        // The folder must stay where it is, while the damaged file must be gone from its old name.
        EXPECT_EQ(std::filesystem::exists(file), !c.movedAside) << c.name;
        // Without this the second case could find its words among the first one's messages.
        Debug::ClearHistory();
    }
}

// An answer that cannot be stored must not cost the one already given: the next start reads it.
TEST_F(ConsentTest, AnAnswerThatCannotBeStoredLeavesTheStoredOneAndSaysSo) {
    const TempFolder folder;
    const auto file = folder.File("consent.json");
    std::ofstream{file} << "{\"consent\": true}\n";
    auto dialogs = std::make_shared<HeadlessDialogPresenter>();
    {
        auto consent = std::make_shared<DesktopConsentService>(file, dialogs, DesktopConsentSettings{0.0, true});
        std::atomic<bool> dismissed{false};
        // Set up after the service was built on the stored answer. As the last local of the block
        // it is destroyed first, so the limit is gone before the service is released.
        const FullDisk full;
        consent->Ask("Privacy options", [&](std::optional<FormError>) { dismissed.store(true); });
        ASSERT_TRUE(StepUntil([&] { return dialogs->isShowing(); }));
        EXPECT_TRUE(dialogs->Press("Do not consent"));
        ASSERT_TRUE(StepUntil([&] { return dismissed.load(); }));
        // The running service goes by the new "no" although it was not stored; the service built
        // below is back at the stored "yes".
        EXPECT_EQ(consent->consentGiven(), false);
    }
    EXPECT_TRUE(Logged("[Consent] cannot store the answer: cannot write"));
    EXPECT_TRUE(Logged("consent.json is left as it was"));
    auto again = std::make_shared<DesktopConsentService>(file, dialogs, DesktopConsentSettings{0.0, true});
    EXPECT_EQ(again->consentGiven(), true);
    EXPECT_FALSE(std::filesystem::exists(folder.File("consent.json.tmp")));
}

}  // namespace
