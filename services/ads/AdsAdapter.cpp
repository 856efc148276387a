#include "services/ads/AdsAdapter.h"

#include "engine/tween/Tween.h"

#include <array>

namespace {
constexpr std::array<const char*, 18> kPlacementNames{
    "inter_resume_app",     "inter_ad_break",      "inter_play_game",         "inter_back_home",
    "inter_back_up_reward", "inter_setting_popup", "inter_unlock_pet_popup",  "inter_unlock_skin_popup",
    "inter_free_popup",     "inter_stamina_popup", "inter_zonkle_buy",        "rw_climb_buy_pet",
    "rw_climb_buy_skin",    "rw_climb_auto_climb", "rw_climb_auto_hatch_egg", "rw_climb_stamina",
    "rw_climb_free_spin",   "rw_climb_free",
};
constexpr std::array<const char*, 18> kStepNames{
    "ads_aoa_show_success",   "ads_mrec_show_success",
    "ads_inters_call_show",   "ads_inters_passed_capping_time",
    "ads_inters_load_fail",   "ads_inters_available",
    "ads_inters_show_fail",   "ads_inters_fullscreen_fail",
    "ads_inters_displayed",   "ads_inters_click",
    "ads_rewarded_call_show", "ads_rewarded_load_fail",
    "ads_rewarded_available", "ads_rewarded_call_show_but_not_available",
    "ads_rewarded_show_fail", "ads_rewarded_displayed",
    "ads_rewarded_click",     "ads_rewarded_completed",
};

template <size_t N>
const char* NameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "unknown";
}
}  // namespace

const char* AdsAdapter::ToString(where placement) { return NameAt(kPlacementNames, static_cast<int>(placement)); }

const char* AdsAdapter::ToString(ads_where step) { return NameAt(kStepNames, static_cast<int>(step)); }

void AdsAdapter::Awake() { Instance = this; }

void AdsAdapter::ShowInterstitial(int /*level*/, where /*placement*/, bool /*immediately*/, Action /*onInterComplete*/,
                                  Action /*onInterFail*/, bool /*inter2*/) {
    // No ad network yet: refused, as the placement rules refuse an interstitial (no action runs).
}

void AdsAdapter::ShowRewardedVideo(int /*gameID*/, Action /*onRwComplete*/, Action onRwFail, where /*placement*/) {
    // A rewarded request always ends, so the screen that waits for it can show its failure notice.
    // Unbound and on real time, so it ends even if this object goes away or the game is paused.
    if (onRwFail) {
        Tween::DelayedCall(0.0f, std::move(onRwFail)).SetUpdate(true);
    }
}

void AdsAdapter::ShowBanner() {}

void AdsAdapter::HideBanner() {}

void AdsAdapter::ShowMrec() {}

void AdsAdapter::HideMrec(bool /*showBanner*/) {}

void AdsAdapter::ForceHideMrec() {}

void AdsAdapter::ShowAoa() {}

void AdsAdapter::ResetTimeInter() {}
