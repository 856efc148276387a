#pragma once
// The consent flow and the privacy-options form over the consent service.
//
// The service's callbacks may come on its own thread; they only set the consent gate's flags, log and call
// the service again.

#include "platform/consent/IConsentService.h"

#include <functional>
#include <mutex>

namespace GoogleCMP {

class UMP {
public:
    using ConsentCallback = std::function<void(bool onConsentValidated)>;

    // Updates the consent information and shows the consent form when the service requires one. Calls
    // onConsentValidated once at the end: true when no form was needed or it was dismissed without an error,
    // false on any error. Sets CMPManager::RequireCmp, Pause and Answer on the way.
    static void ShowConsentForm(ConsentCallback onConsentValidated, ConsentRequestParameters parameters = {});
    // Shows the privacy-options form; a choice changed there updates CMPManager::Answer, nothing else.
    static void ShowPrivacyOptionsForm();
    // Whether the service currently reports the privacy-options form as required.
    static bool RequirePrivacyOptionsForm();
    static bool IsPrivacyOptionsRequire() { return RequirePrivacyOptionsForm(); }

private:
    static void OnInfoUpdated(const std::optional<FormError>& error);
    static void OnFormLoaded(const std::shared_ptr<IConsentForm>& form, const std::optional<FormError>& error);
    static void OnFormDismissed(const std::optional<FormError>& error);
    static void Finish(bool validated);

    static inline std::mutex s_mutex;
    // Kept until the flow ends; taken out when called, so it runs at most once.
    static inline ConsentCallback _onConsentValidated;
};

}  // namespace GoogleCMP
