/*
 * Drives the consent flow as a chain of service callbacks. ShowConsentForm stores the caller's
 * callback and requests an update; OnInfoUpdated ends the flow or loads a form, OnFormLoaded shows
 * it, and OnFormDismissed reads the answer. Each ending goes through Finish, which hands over the
 * result. Progress is published in CMPManager's static flags, set before Finish so that the
 * callback already sees them.
 */
#include "services/consent/UMP.h"

#include "platform/common/PlatformLog.h"
#include "platform/consent/PlatformConsent.h"
#include "services/consent/CMPManager.h"

#include <fmt/format.h>

namespace GoogleCMP {

namespace {
// The answer as the service knows it: the player's own choice where they made one.
ConsentAnswer AnswerOf(const IConsentService& service, ConsentStatus status) {
    // An explicit choice outranks the status: a status of Obtained with a given choice of false
    // yields Refused.
    if (const std::optional<bool> given = service.consentGiven()) {
        return *given ? ConsentAnswer::Obtained : ConsentAnswer::Refused;
    }
    switch (status) {
    case ConsentStatus::NotRequired: return ConsentAnswer::NotRequired;
    case ConsentStatus::Obtained: return ConsentAnswer::Obtained;
    case ConsentStatus::Required:
    case ConsentStatus::Unknown: break;
    }
    return ConsentAnswer::Unknown;
}
}  // namespace

void UMP::ShowConsentForm(ConsentCallback onConsentValidated, ConsentRequestParameters parameters) {
    {
        const std::lock_guard lock{s_mutex};
        _onConsentValidated = std::move(onConsentValidated);
    }
    // Cleared before the request, so a flow that ends in an error leaves Unknown rather than an
    // earlier answer.
    CMPManager::Answer = ConsentAnswer::Unknown;
    Platform::Consent()->RequestConsentInfoUpdate(parameters,
                                                  [](std::optional<FormError> error) { OnInfoUpdated(error); });
}

void UMP::OnInfoUpdated(const std::optional<FormError>& error) {
    const std::shared_ptr<IConsentService> service = Platform::Consent();
    // Read before the error check, so the flag is refreshed even when the update failed.
    CMPManager::RequireCmp = service->privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
    if (error) {
        PlatformLog::Error(fmt::format("[UMP]FormError_{0}_{1}", error->errorCode, error->message));
        Finish(false);
        return;
    }
    const ConsentStatus status = service->consentStatus();
    if (status == ConsentStatus::Required) {
        service->LoadConsentForm([](std::shared_ptr<IConsentForm> form, std::optional<FormError> loadError) {
            OnFormLoaded(form, loadError);
        });
        return;
    }
    CMPManager::Pause = true;
    CMPManager::Answer = AnswerOf(*service, status);
    Finish(true);
}

void UMP::OnFormLoaded(const std::shared_ptr<IConsentForm>& form, const std::optional<FormError>& error) {
    // A load that hands back no form is as much a failure as one that says so.
    if (error || !form) {
        Finish(false);
        return;
    }
    // Raised only once a form is in hand and before it shows; a failed load leaves Pause
    // untouched.
    CMPManager::Pause = true;
    form->Show([](std::optional<FormError> dismissError) { OnFormDismissed(dismissError); });
}

void UMP::OnFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        Finish(false);
        return;
    }
    const std::shared_ptr<IConsentService> service = Platform::Consent();
    CMPManager::Answer = AnswerOf(*service, service->consentStatus());
    Finish(true);
}

void UMP::Finish(bool validated) {
    ConsentCallback callback;
    {
        const std::lock_guard lock{s_mutex};
        // Emptied under the lock but called outside it, so the callback may start a new flow
        // without deadlocking on s_mutex. A second Finish finds it empty and does nothing.
        callback = std::exchange(_onConsentValidated, nullptr);
    }
    if (callback) {
        callback(validated);
    }
}

void UMP::ShowPrivacyOptionsForm() {
    Platform::Consent()->ShowPrivacyOptionsForm([](std::optional<FormError> error) {
        if (error) {
            return;
        }
        // Only a choice actually made there moves the answer; the flow's flags stay as they are.
        if (const std::optional<bool> given = Platform::Consent()->consentGiven()) {
            CMPManager::Answer = *given ? ConsentAnswer::Obtained : ConsentAnswer::Refused;
        }
    });
}

bool UMP::RequirePrivacyOptionsForm() {
    return Platform::Consent()->privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

}  // namespace GoogleCMP
