/*
 * Each request hops between threads: it is posted to the main thread, waits there for the latency
 * timer or the dialog, and ends with its callback on the service's own thread. The hops carry weak
 * pointers, and one that finds the service gone drops its work without a callback. The answer and
 * the update flag are shared between these threads under one mutex. The service must be owned by a
 * shared_ptr, or the weak pointers are empty and nothing is delivered.
 */
#include "platform/consent/DesktopConsentService.h"

#include "engine/core/MainThreadDispatcher.h"
#include "platform/common/MainThreadTimers.h"
#include "platform/common/PlatformLog.h"
#include "platform/common/WholeFile.h"

#include "engine/data/RegularFile.h"

#include <nlohmann/json.hpp>

namespace {

// {"consent": true} and a newline; room to spare for hand edits.
constexpr size_t kMaximumAnswerBytes = 64 * 1024;

constexpr const char* kConsentButton = "Consent";
constexpr const char* kRefuseButton = "Do not consent";

class DesktopConsentForm : public IConsentForm {
public:
    explicit DesktopConsentForm(std::weak_ptr<DesktopConsentService> service) : m_service(std::move(service)) {}

    void Show(FormErrorCallback onDismissed) override {
        // A form can outlive its service, so it holds only a weak pointer; the error then comes on
        // the caller's thread, as no service thread remains.
        if (const auto service = m_service.lock()) {
            service->Ask("Your privacy matters", std::move(onDismissed));
        } else if (onDismissed) {
            onDismissed(FormError{1, "The consent service is gone."});
        }
    }

private:
    std::weak_ptr<DesktopConsentService> m_service;
};

}  // namespace

DesktopConsentService::DesktopConsentService(std::filesystem::path answerFile,
                                             std::shared_ptr<IDialogPresenter> presenter,
                                             DesktopConsentSettings settings)
    : m_answerFile(std::move(answerFile)), m_presenter(std::move(presenter)), m_settings(settings) {
    ReadAnswer();
}

// Work on the thread uses members through a plain this, so the thread is stopped while they all
// still exist.
DesktopConsentService::~DesktopConsentService() { m_thread.Stop(); }

// Runs only from the constructor, so m_answer is set without the lock. A missing file is the
// ordinary first start and is not logged.
void DesktopConsentService::ReadAnswer() {
    const RegularFileText file = RegularFile::Read(m_answerFile, kMaximumAnswerBytes);
    if (file.missing) {
        return;
    }
    if (!file.text) {
        // Not a file we can move or replace safely (a folder, a device): ask, and say why it will not stick.
        PlatformLog::Error("[Consent] " + m_answerFile.string() + " " + file.error + "; asking again");
        return;
    }
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object
    // and so fails the test below, as does {"consent": "yes"}.
    const nlohmann::json stored = nlohmann::json::parse(*file.text, nullptr, false);
    if (stored.is_object() && stored.contains("consent") && stored["consent"].is_boolean()) {
        m_answer = stored["consent"].get<bool>();
        return;
    }
    // Keep the unreadable file for a look, and ask again.
    PlatformLog::Error("[Consent] " + m_answerFile.string() + " is not a stored answer; " +
                       WholeFile::MoveAside(m_answerFile) + ", asking again");
}

// The lock is released before the write, so readers of the answer do not wait on the disk. When
// Write reports an error, the new answer still holds for this run, but the next start reads
// whatever the file held before.
void DesktopConsentService::StoreAnswer(bool consent) {
    {
        const std::lock_guard lock{m_mutex};
        m_answer = consent;
    }
    if (const auto error = WholeFile::Write(m_answerFile, nlohmann::json{{"consent", consent}}.dump() + '\n')) {
        PlatformLog::Error("[Consent] cannot store the answer: " + *error);
    }
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                     FormErrorCallback onUpdated) {
    {
        const std::lock_guard lock{m_mutex};
        m_underAge = parameters.tagForUnderAgeOfConsent;
    }
    // The flag is set before the callback, and its lock is released by then, so the callback can
    // already read both statuses.
    AfterLatency([this, onUpdated = std::move(onUpdated)] {
        {
            const std::lock_guard lock{m_mutex};
            m_updated = true;
        }
        if (onUpdated) {
            onUpdated(std::nullopt);
        }
    });
}

ConsentStatus DesktopConsentService::consentStatus() const {
    const std::lock_guard lock{m_mutex};
    if (!m_updated) {
        return ConsentStatus::Unknown;
    }
    // Tests whether an answer exists, not what it is: a stored refusal, false, also gives
    // Obtained, and consentGiven tells the two apart.
    return m_answer ? ConsentStatus::Obtained : ConsentStatus::Required;
}

PrivacyOptionsRequirementStatus DesktopConsentService::privacyOptionsRequirementStatus() const {
    const std::lock_guard lock{m_mutex};
    if (!m_updated) {
        return PrivacyOptionsRequirementStatus::Unknown;
    }
    return m_settings.privacyOptionsRequired ? PrivacyOptionsRequirementStatus::Required
                                             : PrivacyOptionsRequirementStatus::NotRequired;
}

void DesktopConsentService::LoadConsentForm(ConsentFormLoadCallback onLoaded) {
    auto form = std::make_shared<DesktopConsentForm>(weak_from_this());
    AfterLatency([form, onLoaded = std::move(onLoaded)] {
        if (onLoaded) {
            onLoaded(form, std::nullopt);
        }
    });
}

void DesktopConsentService::AfterLatency(std::function<void()> work) {
    // The latency runs on the engine's unscaled clock, so a stepped run (a screenshot of a set frame) sees the
    // form at the same frame every time; the answer still comes on the service's own thread, as the SDK's does.
    MainThreadDispatcher::Post([weak = weak_from_this(), latency = m_settings.latencySeconds, work = std::move(work)] {
        MainThreadTimers::After(latency, [weak, work] {
            if (const auto self = weak.lock()) {
                self->m_thread.Post(work);
            }
        });
    });
}

void DesktopConsentService::ShowPrivacyOptionsForm(FormErrorCallback onDismissed) {
    Ask("Privacy options", std::move(onDismissed));
}

std::optional<bool> DesktopConsentService::consentGiven() const {
    const std::lock_guard lock{m_mutex};
    return m_answer;
}

void DesktopConsentService::Ask(const std::string& title, FormErrorCallback onDismissed) {
    const std::weak_ptr<DesktopConsentService> weak = weak_from_this();
    MainThreadDispatcher::Post([weak, title, onDismissed = std::move(onDismissed)] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        if (!self->m_presenter) {
            // Nothing can put the form on screen: say so rather than leave the caller waiting.
            self->m_thread.Post([onDismissed] {
                if (onDismissed) {
                    onDismissed(FormError{1, "No screen to show the consent form on."});
                }
            });
            return;
        }
        const DialogRequest request{
            title,
            "We and our partners use your data to show ads that fit you and to measure how the game is "
            "played. You can change your choice at any time in the settings.",
            {kConsentButton, kRefuseButton}};
        self->m_presenter->ShowDialog(request, [weak, onDismissed](int button) {
            const auto service = weak.lock();
            if (!service) {
                return;
            }
            // Button 0 is kConsentButton by the order of the list above; any other index counts as
            // a refusal. Storing before posting means consentGiven has the new answer when
            // onDismissed runs.
            service->StoreAnswer(button == 0);
            service->m_thread.Post([onDismissed] {
                if (onDismissed) {
                    onDismissed(std::nullopt);
                }
            });
        });
    });
}
