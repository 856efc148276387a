#pragma once
// Consent on the desktop: a real dialog asks the question, the answer is kept in a file of the
// data folder and read back at the next start; callbacks come on the service's own thread, after a
// latency of unscaled engine time.

#include "platform/common/CallbackThread.h"
#include "platform/consent/IConsentService.h"
#include "platform/dialogs/IDialogPresenter.h"

#include <filesystem>
#include <mutex>

struct DesktopConsentSettings {
    double latencySeconds = 0.3;
    // Whether a privacy-options entry point is required (as it is in the EEA).
    bool privacyOptionsRequired = true;
};

class DesktopConsentService : public IConsentService, public std::enable_shared_from_this<DesktopConsentService> {
public:
    DesktopConsentService(std::filesystem::path answerFile, std::shared_ptr<IDialogPresenter> presenter,
                          DesktopConsentSettings settings = {});
    ~DesktopConsentService() override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormErrorCallback onUpdated) override;
    ConsentStatus consentStatus() const override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;
    void LoadConsentForm(ConsentFormLoadCallback onLoaded) override;
    void ShowPrivacyOptionsForm(FormErrorCallback onDismissed) override;
    std::optional<bool> consentGiven() const override;

    // Any thread: puts the question on screen (from the main thread) and reports the dismissal on
    // the service's thread.
    void Ask(const std::string& title, FormErrorCallback onDismissed);
    void WaitIdle() { m_thread.WaitIdle(); }

private:
    // Any thread: runs work on the service's thread once the latency has passed on the engine's clock.
    void AfterLatency(std::function<void()> work);
    void ReadAnswer();
    void StoreAnswer(bool consent);

    const std::filesystem::path m_answerFile;
    const std::shared_ptr<IDialogPresenter> m_presenter;
    const DesktopConsentSettings m_settings;
    mutable std::mutex m_mutex;
    std::optional<bool> m_answer;
    bool m_updated = false;
    bool m_underAge = false;
    CallbackThread m_thread{"consent"};
};
