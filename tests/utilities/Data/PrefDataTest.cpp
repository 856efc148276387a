/*
 * Checks the defaults, key spelling and stored form of the typed preferences. The properties read
 * and write whichever store is bound to PlayerPrefs at that moment, so a test can plant a raw
 * value and read it through the property, or do the reverse. The fixture binds an empty in-memory
 * store for each test and unbinds it afterwards; the last test swaps in a file to check that
 * values persist.
 */
#include "utilities/Data/PrefData.h"

#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class PrefDataTest : public ::testing::Test {
protected:
    // A new store per test keeps written values from reaching the next test, which matters because
    // the properties are static.
    void SetUp() override { PlayerPrefs::Bind(PreferencesStore::OpenInMemory()); }
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
};

TEST_F(PrefDataTest, EmptyStoreReadsEveryDefault) {
    EXPECT_EQ(PrefData::count_open_app.Get(), 0);
    EXPECT_TRUE(PrefData::FirstTimeOpen.Get());
    EXPECT_EQ(PrefData::UserLevel.Get(), 0);
    EXPECT_FALSE(PrefData::AppRated.Get());
    EXPECT_FALSE(PrefData::User_RateShowed.Get());
    EXPECT_TRUE(PrefData::SettingMusic.Get());
    EXPECT_TRUE(PrefData::SettingSFX.Get());
    EXPECT_TRUE(PrefData::SettingVibrate.Get());
    EXPECT_FLOAT_EQ(PrefData::SettingSensitivity.Get(), 5.0f);
    EXPECT_EQ(PrefData::SettingLanguageIndex.Get(), -1);

    // Pointers let one loop check all the switches, and the key in the failure message tells which
    // one differs.
    const std::vector<std::pair<const PrefData::Bool*, bool>> switches{
        {&PrefData::on_off_ads, true},
        {&PrefData::open_ad_on_off, true},
        {&PrefData::show_open_ads_first_open, false},
        {&PrefData::resume_ads, true},
        {&PrefData::show_open_ads_resume, false},
        {&PrefData::banner_ad_on_off, true},
        {&PrefData::inter_ad_on_off, true},
        {&PrefData::user_highly_engagement_on_off, true},
        {&PrefData::mrec_ad_on_off, true},
        {&PrefData::on_off_ads_break, true},
        {&PrefData::on_off_no_internet, true},
        {&PrefData::app_update_on_off, true},
        {&PrefData::on_off_banner_in_loading, true},
        {&PrefData::on_off_rate, false},
        {&PrefData::on_off_bonus_inter, true},
    };
    for (const auto& [property, expected] : switches) {
        EXPECT_EQ(property->Get(), expected) << property->key();
    }

    const std::vector<std::pair<const PrefData::Int*, int>> numbers{
        {&PrefData::open_ads_capping_time, 25},
        {&PrefData::banner_size_option, 1},
        {&PrefData::no_inter_duration_1st_open, 30},
        {&PrefData::no_inter_duration_2nd_open, 20},
        {&PrefData::inter_capping_time, 10},
        {&PrefData::user_highly_engagement_time, 5},
        {&PrefData::user_highly_engagement_inter_adbreak_capping, 45},
        {&PrefData::delay_call, 700},
        {&PrefData::ads_break_time, 30},
    };
    for (const auto& [property, expected] : numbers) {
        EXPECT_EQ(property->Get(), expected) << property->key();
    }
    EXPECT_EQ(PrefData::app_update_min_version.Get(), "1.0");
    // Compared with the named constants, so a changed default id needs no change here.
    EXPECT_EQ(PrefData::open_ad_id.Get(), PrefData::kDefaultOpenAdId);
    EXPECT_EQ(PrefData::reward_ad_id.Get(), PrefData::kDefaultRewardAdId);
}

TEST_F(PrefDataTest, TruthValuesAreTrueOnlyForExactlyOne) {
    // Truth is equality with 1 and not the usual nonzero rule, so 2 and -1 both read as false.
    const std::vector<std::pair<int, bool>> cases{{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        PlayerPrefs::SetInt("setting_music", stored);
        EXPECT_EQ(PrefData::SettingMusic.Get(), expected) << stored;
    }
}

TEST_F(PrefDataTest, WritingFalseStoresZeroAndOverridesATrueDefault) {
    // The default is true, so false has to be stored as an explicit 0; dropping the key would turn
    // the setting back on.
    PrefData::SettingVibrate = false;
    // The fallback 99 would appear if nothing had been stored.
    EXPECT_EQ(PlayerPrefs::GetInt("setting_vibrate", 99), 0);
    EXPECT_FALSE(PrefData::SettingVibrate);
    PrefData::SettingVibrate = true;
    EXPECT_EQ(PlayerPrefs::GetInt("setting_vibrate", 99), 1);
}

TEST_F(PrefDataTest, TwoKeysEndInABlank) {
    // The trailing blank is part of the key. Trimming it would address another entry, and values
    // saved under the present key would no longer be found.
    EXPECT_EQ(PrefData::open_ads_capping_time.key(), "open_ads_capping_time ");
    EXPECT_EQ(PrefData::ads_break_time.key(), "ads_break_time ");
    PlayerPrefs::SetInt("open_ads_capping_time", 99);
    PlayerPrefs::SetInt("ads_break_time", 99);
    // The 99 planted under the key without the blank is ignored, so the defaults 25 and 30 still
    // apply.
    EXPECT_EQ(PrefData::open_ads_capping_time.Get(), 25);
    EXPECT_EQ(PrefData::ads_break_time.Get(), 30);
    PrefData::open_ads_capping_time = 40;
    PrefData::ads_break_time = 50;
    EXPECT_EQ(PlayerPrefs::GetInt("open_ads_capping_time "), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("ads_break_time "), 50);
    // Writing through the property leaves the entry without the blank untouched.
    EXPECT_EQ(PlayerPrefs::GetInt("open_ads_capping_time"), 99);
}

TEST_F(PrefDataTest, AnEmptyTextIsNotTheDefault) {
    PrefData::app_update_min_version = "";
    // The default 1.0 stands in for a missing key and does not replace a text that was stored.
    EXPECT_EQ(PrefData::app_update_min_version.Get(), "");
}

TEST_F(PrefDataTest, SensitivityIsStoredAsAFloat) {
    // A fractional value is used because storing it as an integer would lose the half.
    PrefData::SettingSensitivity = 7.5f;
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setting_sensitivity"), 7.5f);
    EXPECT_FLOAT_EQ(PrefData::SettingSensitivity, 7.5f);
}

TEST_F(PrefDataTest, WritesAreVisibleAfterReopeningTheStore) {
    // The process id keeps parallel runs of the test program out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("skytruss-prefdata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.sqlite";
    // Replaces the in-memory store from SetUp; the four writes below cover the integer, truth,
    // float and text forms.
    PlayerPrefs::Bind(PreferencesStore::Open(file));
    PrefData::count_open_app = 3;
    PrefData::SettingMusic = false;
    PrefData::SettingSensitivity = 2.5f;
    PrefData::inter_ad_id = "unit-42";
    PlayerPrefs::Bind(nullptr);  // closes the file without any explicit save

    // Opening the file anew means that the values below come from disk and not from the earlier
    // store object.
    PlayerPrefs::Bind(PreferencesStore::Open(file));
    EXPECT_EQ(PrefData::count_open_app.Get(), 3);
    EXPECT_FALSE(PrefData::SettingMusic.Get());
    EXPECT_FLOAT_EQ(PrefData::SettingSensitivity.Get(), 2.5f);
    EXPECT_EQ(PrefData::inter_ad_id.Get(), "unit-42");
    // Unbinds the file before its folder is deleted.
    PlayerPrefs::Bind(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
