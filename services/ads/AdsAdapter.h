#pragma once
// The only ad interface the game uses: rewarded, interstitial, banner, medium-rectangle and app-open requests.
//
// Until the ad network is wired in, every request is inert but never leaves a caller waiting: a rewarded
// request runs its failure action on the next frame, an interstitial is refused (neither action runs),
// banner and medium-rectangle calls do nothing. Subclasses (the ad layer, test doubles) override the calls.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/ads_status.h"

#include <functional>

class AdsAdapter : public Component {
public:
    // The placement of a request; its member name is the analytics value "placement".
    enum class where {
        inter_resume_app = 0,
        inter_ad_break = 1,
        inter_play_game = 2,
        inter_back_home = 3,
        inter_back_up_reward = 4,
        inter_setting_popup = 5,
        inter_unlock_pet_popup = 6,
        inter_unlock_skin_popup = 7,
        inter_free_popup = 8,
        inter_stamina_popup = 9,
        inter_zonkle_buy = 10,
        rw_climb_buy_pet = 11,
        rw_climb_buy_skin = 12,
        rw_climb_auto_climb = 13,
        rw_climb_auto_hatch_egg = 14,
        rw_climb_stamina = 15,
        rw_climb_free_spin = 16,
        rw_climb_free = 17,
    };

    // The analytics event names of ad steps.
    enum class ads_where {
        ads_aoa_show_success = 0,
        ads_mrec_show_success,
        ads_inters_call_show,
        ads_inters_passed_capping_time,
        ads_inters_load_fail,
        ads_inters_available,
        ads_inters_show_fail,
        ads_inters_fullscreen_fail,
        ads_inters_displayed,
        ads_inters_click,
        ads_rewarded_call_show,
        ads_rewarded_load_fail,
        ads_rewarded_available,
        ads_rewarded_call_show_but_not_available,
        ads_rewarded_show_fail,
        ads_rewarded_displayed,
        ads_rewarded_click,
        ads_rewarded_completed,
    };

    using Action = std::function<void()>;

    static inline Ref<AdsAdapter> Instance;
    static inline ads_status aoaStatus = ads_status::loading;
    static inline ads_status interStatus = ads_status::loading;
    static inline ads_status rewardStatus = ads_status::loading;
    static inline bool backAppNotAdsResume = false;
    static inline bool showingMRec = false;

    // The member name of a placement, e.g. "inter_back_home".
    static const char* ToString(where placement);
    static const char* ToString(ads_where step);

    void Awake() override;

    // level: the minigame index (-1 on the home screen). Game screens pass immediately false, no actions, inter2 false.
    virtual void ShowInterstitial(int level, where placement, bool immediately, Action onInterComplete,
                                  Action onInterFail, bool inter2);
    // Exactly one of the actions runs once the request ends, unless the request is refused outright.
    virtual void ShowRewardedVideo(int gameID, Action onRwComplete, Action onRwFail, where placement);
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ShowMrec();
    // Hides the medium rectangle; showBanner brings the banner back.
    virtual void HideMrec(bool showBanner);
    virtual void ForceHideMrec();
    virtual void ShowAoa();
    virtual void ResetTimeInter();
};
