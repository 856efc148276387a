#pragma once
// Where an ad request comes from; its member name is the analytics value "placement" (AdsAdapter::where).

enum class AdPlacement {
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

// The member name, e.g. "inter_back_home"; "unknown" for a value outside the list.
const char* ToString(AdPlacement placement);
