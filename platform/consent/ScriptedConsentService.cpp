/*
 * Each request is recorded, then answered from the script through ScriptedCallbacks, which picks
 * the thread and the moment. Script values are copied when the request is made, so a later
 * SetScript does not change a callback already held. One mutex guards the script, the answer and
 * the record; it is released before delivery because the Caller route runs the callback inline,
 * and that callback may query the service.
 */
#include "platform/consent/ScriptedConsentService.h"

namespace {

class ScriptedConsentForm : public IConsentForm {
public:
    explicit ScriptedConsentForm(std::weak_ptr<ScriptedConsentService> service) : m_service(std::move(service)) {}

    void Show(FormErrorCallback onDismissed) override {
        if (const auto service = m_service.lock()) {
            service->Dismiss("show form", std::move(onDismissed));
        } else if (onDismissed) {
            onDismissed(FormError{1, "The consent service is gone."});
        }
    }

private:
    std::weak_ptr<ScriptedConsentService> m_service;
};

}  // namespace

void ScriptedConsentService::SetScript(ConsentScript script) {
    const std::lock_guard lock{m_mutex};
    m_script = std::move(script);
}

ConsentScript ScriptedConsentService::Script() const {
    const std::lock_guard lock{m_mutex};
    return m_script;
}

void ScriptedConsentService::Record(std::string call) {
    const std::lock_guard lock{m_mutex};
    m_calls.push_back(std::move(call));
}

std::vector<std::string> ScriptedConsentService::calls() const {
    const std::lock_guard lock{m_mutex};
    return m_calls;
}

void ScriptedConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                      FormErrorCallback onUpdated) {
    Record(parameters.tagForUnderAgeOfConsent ? "update under-age" : "update");
    m_callbacks.Deliver([error = Script().updateError, onUpdated = std::move(onUpdated)] {
        if (onUpdated) {
            onUpdated(error);
        }
    });
}

// Comes from the script alone: dismissing a form does not change it, so with the default script it
// stays NotRequired after an answer.
ConsentStatus ScriptedConsentService::consentStatus() const { return Script().status; }

PrivacyOptionsRequirementStatus ScriptedConsentService::privacyOptionsRequirementStatus() const {
    return Script().privacyOptions;
}

void ScriptedConsentService::LoadConsentForm(ConsentFormLoadCallback onLoaded) {
    Record("load form");
    const std::optional<FormError> error = Script().loadError;
    std::shared_ptr<IConsentForm> form;
    // A scripted load error leaves the form null, so the callback gets either a form or an error.
    if (!error) {
        form = std::make_shared<ScriptedConsentForm>(weak_from_this());
    }
    m_callbacks.Deliver([form, error, onLoaded = std::move(onLoaded)] {
        if (onLoaded) {
            onLoaded(form, error);
        }
    });
}

void ScriptedConsentService::ShowPrivacyOptionsForm(FormErrorCallback onDismissed) {
    Dismiss("show privacy options", std::move(onDismissed));
}

void ScriptedConsentService::Dismiss(const std::string& what, FormErrorCallback onDismissed) {
    Record(what);
    const ConsentScript script = Script();
    // A scripted error keeps the earlier answer. Otherwise the answer counts at once, so on the
    // Held route consentGiven returns it before ReleaseHeld runs onDismissed.
    if (!script.dismissError) {
        const std::lock_guard lock{m_mutex};
        m_answer = script.answer;
    }
    m_callbacks.Deliver([error = script.dismissError, onDismissed = std::move(onDismissed)] {
        if (onDismissed) {
            onDismissed(error);
        }
    });
}

std::optional<bool> ScriptedConsentService::consentGiven() const {
    const std::lock_guard lock{m_mutex};
    return m_answer;
}
