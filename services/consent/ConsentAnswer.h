#pragma once
// What the player's consent flow ended with, for the code that must honour it (the ad layer's partner settings).

enum class ConsentAnswer {
    // No answer: the flow has not ended, or it ended in an error.
    Unknown,
    // The player agreed on the form, now or at an earlier launch.
    Obtained,
    // No form was needed where the player is: counts as given.
    NotRequired,
    // The player declined on the form.
    Refused,
};

// Consent may be declared to ad partners only for these answers.
constexpr bool AllowsPersonalisedAds(ConsentAnswer answer) {
    return answer == ConsentAnswer::Obtained || answer == ConsentAnswer::NotRequired;
}

// "Unknown", "Obtained", "NotRequired", "Refused".
const char* ToString(ConsentAnswer answer);
