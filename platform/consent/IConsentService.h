#pragma once
// The consent-management SDK: consent information update, consent status, privacy-options
// requirement, the consent form and the privacy-options form. Callbacks may arrive on the SDK's
// own thread.

#include "platform/consent/ConsentTypes.h"

class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    virtual void Show(FormErrorCallback onDismissed) = 0;
};

using ConsentFormLoadCallback = std::function<void(std::shared_ptr<IConsentForm> form, std::optional<FormError> error)>;

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormErrorCallback onUpdated) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
    virtual void LoadConsentForm(ConsentFormLoadCallback onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(FormErrorCallback onDismissed) = 0;
    // The user's answer on the form, once given: true when they agreed.
    virtual std::optional<bool> consentGiven() const = 0;
};
