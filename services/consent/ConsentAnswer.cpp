/*
 * Gives the log-friendly name of an answer; a value outside the enum also yields "Unknown", never
 * null.
 */
#include "services/consent/ConsentAnswer.h"

const char* ToString(ConsentAnswer answer) {
    switch (answer) {
    case ConsentAnswer::Unknown: return "Unknown";
    case ConsentAnswer::Obtained: return "Obtained";
    case ConsentAnswer::NotRequired: return "NotRequired";
    case ConsentAnswer::Refused: return "Refused";
    }
    return "Unknown";
}
