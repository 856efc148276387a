#include "engine/core/ProcessStatics.h"

#include <algorithm>
#include <vector>

namespace {
// Function-local so that registrations from other files' static initialisers find it made.
std::vector<ProcessStatics::Reset>& Registered() {
    static std::vector<ProcessStatics::Reset> resets;
    return resets;
}
}  // namespace

bool ProcessStatics::Register(Reset reset) {
    std::vector<Reset>& resets = Registered();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) {
        resets.push_back(reset);
    }
    return true;
}

void ProcessStatics::ResetAll() {
    for (const Reset reset : Registered()) {
        reset();
    }
}

size_t ProcessStatics::RegisteredCount() { return Registered().size(); }
