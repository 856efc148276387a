/*
 * Turns one consent answer into an ordered list of privacy settings and hands that list to an ad
 * network one entry at a time. For builds the list without touching the network, and Apply walks
 * it in the same order, so a new partner only needs an entry in For.
 */
#include "services/ads/AdPartnerPrivacy.h"

namespace {
const char* Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

std::vector<PrivacySetting> AdPartnerPrivacy::For(ConsentAnswer answer) {
    const bool consent = AllowsPersonalisedAds(answer);
    std::vector<PrivacySetting> settings{
        {"AppLovin", "user consent given", Flag(consent)},
        {"AppLovin", "do not sell", "true"},
        {"DT Exchange", "GDPR consent", Flag(consent)},
    };
    // A consent string says what was agreed to; with nothing agreed there is none to give.
    if (consent) {
        // Added between the two fixed lists so that the string follows directly after the DT
        // Exchange consent flag when consent is given, and is left out otherwise.
        settings.push_back({"DT Exchange", "GDPR consent string", dt_gdpr_consent_string.Get()});
    }
    const std::vector<PrivacySetting> rest{
        {"DT Exchange", "CCPA string", dt_ccpa_string.Get()},
        {"DT Exchange", "CCPA string", ""},
        {"InMobi", "gdpr_consent_available", Flag(consent)},
        {"InMobi", "gdpr", "1"},
        {"ironSource", "consent", Flag(consent)},
        {"ironSource", "do_not_sell", "true"},
        {"Liftoff Monetize", "GDPR status", consent ? "consented" : "denied"},
        {"Liftoff Monetize", "consent message version", "v1.0.0"},
        {"Liftoff Monetize", "CCPA status", Flag(consent)},
        // Pangle counts 0 as consent given and 1 as refused.
        {"Pangle", "GDPR consent", consent ? "0" : "1"},
        {"Unity Ads", "gdpr.consent", Flag(consent)},
        {"Unity Ads", "privacy.consent", Flag(consent)},
    };
    // Appending at the end keeps the order in which Apply makes the settings.
    settings.insert(settings.end(), rest.begin(), rest.end());
    return settings;
}

void AdPartnerPrivacy::Apply(IAdNetwork& network, ConsentAnswer answer) {
    for (const PrivacySetting& setting : For(answer)) {
        network.SetPartnerPrivacy(setting);
    }
}
