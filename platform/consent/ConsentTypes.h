#pragma once
// The values of the consent-management stand-ins.

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct FormError {
    int errorCode = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

// No error: the step ended well (the update arrived, the form was dismissed).
using FormErrorCallback = std::function<void(std::optional<FormError> error)>;
