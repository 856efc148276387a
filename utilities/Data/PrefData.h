#pragma once
// The fixed keys of the preferences store: player settings, launch counter and the remotely tuned values.
//
// The store keys and encodings are a stored format that earlier installs rely on; never rename them.
// Two keys end in a blank ("open_ads_capping_time ", "ads_break_time "): that blank is part of the key.

#include "utilities/Data/PrefProperty.h"

#include <cstdint>
#include <string>

class PrefData {
public:
    using Bool = PrefProperty<bool>;
    using Int = PrefProperty<int32_t>;
    using Float = PrefProperty<float>;
    using Text = PrefProperty<std::string>;

    // Our own placeholder ad units; remote configuration replaces them with real ones.
    static constexpr const char* kDefaultOpenAdId = "skytruss-placeholder/app-open";
    static constexpr const char* kDefaultBannerAdId = "skytruss-placeholder/banner";
    static constexpr const char* kDefaultMrecAdId = "skytruss-placeholder/mrec";
    static constexpr const char* kDefaultInterAdId = "skytruss-placeholder/interstitial";
    static constexpr const char* kDefaultRewardAdId = "skytruss-placeholder/rewarded";

    // App keys.
    static constexpr Int count_open_app{"count_open_app", 0};
    static constexpr Bool FirstTimeOpen{"first_time_open", true};
    static constexpr Int UserLevel{"user_level", 0};
    static constexpr Bool AppRated{"app_rated", false};
    static constexpr Bool User_RateShowed{"user_rate_showed", false};
    static constexpr Bool SettingMusic{"setting_music", true};
    static constexpr Bool SettingSFX{"setting_sfx", true};
    static constexpr Bool SettingVibrate{"setting_vibrate", true};
    static constexpr Float SettingSensitivity{"setting_sensitivity", 5.0f};
    static constexpr Int SettingLanguageIndex{"language", -1};

    // Remote-configuration keys, in the order the remote copy writes them.
    static constexpr Bool on_off_ads{"on_off_ads", true};
    static constexpr Bool open_ad_on_off{"open_ad_on_off", true};
    static constexpr Bool show_open_ads_first_open{"show_open_ads_first_open", false};
    static constexpr Bool resume_ads{"resume_ads", true};
    static constexpr Bool show_open_ads_resume{"show_open_ads_resume", false};
    static constexpr Int open_ads_capping_time{"open_ads_capping_time ", 25};  // seconds
    static constexpr Bool banner_ad_on_off{"banner_ad_on_off", true};
    static constexpr Int banner_size_option{"banner_size_option", 1};
    static constexpr Bool inter_ad_on_off{"inter_ad_on_off", true};
    static constexpr Int no_inter_duration_1st_open{"no_inter_duration_1st_open", 30};  // seconds
    static constexpr Int no_inter_duration_2nd_open{"no_inter_duration_2nd_open", 20};  // seconds
    static constexpr Int inter_capping_time{"inter_capping_time", 10};                  // seconds
    static constexpr Bool user_highly_engagement_on_off{"user_highly_engagement_on_off", true};
    static constexpr Int user_highly_engagement_time{"user_highly_engagement_time", 5};  // minutes
    static constexpr Int user_highly_engagement_inter_adbreak_capping{"user_highly_engagement_inter_adbreak_capping",
                                                                      45};  // seconds
    static constexpr Int delay_call{"delay_call", 700};                     // milliseconds
    static constexpr Bool mrec_ad_on_off{"mrec_ad_on_off", true};
    static constexpr Bool on_off_ads_break{"on_off_ads_break", true};
    static constexpr Int ads_break_time{"ads_break_time ", 30};  // seconds
    static constexpr Bool on_off_no_internet{"on_off_no_internet", true};
    static constexpr Bool app_update_on_off{"app_update_on_off", true};
    static constexpr Text app_update_min_version{"app_update_min_version", "1.0"};
    static constexpr Text open_ad_id{"open_ad_id", kDefaultOpenAdId};
    static constexpr Text banner_ad_id{"banner_ad_id", kDefaultBannerAdId};
    static constexpr Text mrec_ad_id{"mrec_ad_id", kDefaultMrecAdId};
    static constexpr Text inter_ad_id{"inter_ad_id", kDefaultInterAdId};
    static constexpr Text reward_ad_id{"reward_ad_id", kDefaultRewardAdId};
    static constexpr Bool on_off_banner_in_loading{"on_off_banner_in_loading", true};
    static constexpr Bool on_off_rate{"on_off_rate", false};
    static constexpr Bool on_off_bonus_inter{"on_off_bonus_inter", true};
};
