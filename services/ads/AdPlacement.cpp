/*
 * Looks up a placement's name by using its enum value as an index into a table.
 */
#include "services/ads/AdPlacement.h"

#include <array>
#include <cstddef>

namespace {
// The order must match the enum's numbers: inter_back_home is 3 and reads the fourth entry.
constexpr std::array<const char*, 18> kPlacementNames{
    "inter_resume_app",     "inter_ad_break",      "inter_play_game",         "inter_back_home",
    "inter_back_up_reward", "inter_setting_popup", "inter_unlock_pet_popup",  "inter_unlock_skin_popup",
    "inter_free_popup",     "inter_stamina_popup", "inter_zonkle_buy",        "rw_climb_buy_pet",
    "rw_climb_buy_skin",    "rw_climb_auto_climb", "rw_climb_auto_hatch_egg", "rw_climb_stamina",
    "rw_climb_free_spin",   "rw_climb_free",
};
}  // namespace

const char* ToString(AdPlacement placement) {
    // A negative value wraps to a huge size_t, so the single bound check catches it too.
    const auto index = static_cast<size_t>(placement);
    return index < kPlacementNames.size() ? kPlacementNames[index] : "unknown";
}
