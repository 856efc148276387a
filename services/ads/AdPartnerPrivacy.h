#pragma once
// The privacy settings told to each mediation partner, taken from the player's consent answer.
//
// Consent is declared only for an answer that allows personalised ads; a refused or unknown answer
// declares none. The opt-outs (do-not-sell and the like) are declared whatever the answer.

#include "platform/ads/IAdNetwork.h"
#include "services/consent/ConsentAnswer.h"
#include "utilities/Data/PrefProperty.h"

#include <string>
#include <vector>

class AdPartnerPrivacy {
public:
    // The consent strings handed to DT Exchange; settings so that a real consent platform's strings can replace them.
    static constexpr PrefProperty<std::string> dt_gdpr_consent_string{"dt_gdpr_consent_string", "sgJTCYUtqwqeuAmhpgq"};
    static constexpr PrefProperty<std::string> dt_ccpa_string{"dt_ccpa_string", "vtZQDJIbtvnblMbhhjy"};

    // The settings in the order they are made.
    static std::vector<PrivacySetting> For(ConsentAnswer answer);
    // Makes them on the network.
    static void Apply(IAdNetwork& network, ConsentAnswer answer);
};
