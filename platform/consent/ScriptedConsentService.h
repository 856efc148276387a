#pragma once
// The consent SDK for tests: the update's error, the statuses, the form's load error and the
// dismissal's error are set by the test, and so is the thread every callback comes on.

#include "platform/common/ScriptedCallbacks.h"
#include "platform/consent/IConsentService.h"

#include <mutex>
#include <vector>

struct ConsentScript {
    std::optional<FormError> updateError;
    ConsentStatus status = ConsentStatus::NotRequired;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    std::optional<FormError> loadError;
    std::optional<FormError> dismissError;
    bool answer = true;  // what the user chooses on the form
};

class ScriptedConsentService : public IConsentService, public std::enable_shared_from_this<ScriptedConsentService> {
public:
    ScriptedCallbacks& callbacks() { return m_callbacks; }
    void SetScript(ConsentScript script);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormErrorCallback onUpdated) override;
    ConsentStatus consentStatus() const override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;
    void LoadConsentForm(ConsentFormLoadCallback onLoaded) override;
    void ShowPrivacyOptionsForm(FormErrorCallback onDismissed) override;
    std::optional<bool> consentGiven() const override;

    // Shows the form: records it and delivers the scripted dismissal.
    void Dismiss(const std::string& what, FormErrorCallback onDismissed);
    // "update", "update under-age", "load form", "show form", "show privacy options".
    std::vector<std::string> calls() const;

private:
    void Record(std::string call);
    ConsentScript Script() const;

    mutable std::mutex m_mutex;
    ConsentScript m_script;
    std::optional<bool> m_answer;
    std::vector<std::string> m_calls;
    ScriptedCallbacks m_callbacks{"scripted-consent"};
};
