/*
 * Feeds sets of remote values through the start-up components and checks which reach the
 * preferences store, which are refused and what an earlier stored value becomes. A test first
 * stores old values and fills `platform.remoteConfig`, then Fetch() creates the components and
 * runs the engine, and the outcome is read from PrefData, PlayerPrefs and the static flags of
 * InitGame. The order matters: whatever is set after Fetch() comes too late for the copy. Tests
 * with several launches call TearDown() and SetUp() themselves in between.
 */
#include "services/remoteconfig/RemoteConfigCopy.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfigFile.h"
#include "services/startup/InitGame.h"
#include "tests/services/ServicesFixture.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

class RemoteConfigTest : public ServicesFixture {
protected:
    // A full set as the server holds it.
    static RemoteValues FullSet() {
        RemoteValues values;
        // Each key starts as 7, which tells a copied number from an earlier stored one; the loops
        // below replace the keys that need a truth value or text.
        for (const std::string& key : RemoteConfigCopy::RemoteKeys()) {
            values[key] = 7;
        }
        for (const char* truth :
             {"on_off_ads", "open_ad_on_off", "show_open_ads_first_open", "resume_ads", "show_open_ads_resume",
              "banner_ad_on_off", "inter_ad_on_off", "mrec_ad_on_off", "on_off_ads_break", "on_off_no_internet",
              "app_update_on_off", "user_highly_engagement_on_off", "on_off_bonus_inter", "on_off_banner_in_loading",
              "on_off_rate"}) {
            values[truth] = false;
        }
        // The loop above has just set this key to false, so this line must follow it. One true
        // switch lets a test tell a copied true from the false of the others.
        values["on_off_rate"] = true;
        for (const char* text :
             {"app_update_min_version", "open_ad_id", "banner_ad_id", "mrec_ad_id", "inter_ad_id", "reward_ad_id"}) {
            values[text] = std::string("unit-") + text;
        }
        return values;
    }
    // Brings the service up and lets the driver fetch.
    void Fetch() {
        GameObject* root = GameObject::Create("Start");
        root->AddComponent<FireBaseRemote>();
        root->AddComponent<InitGame>();
        // Callers read the results straight afterwards, so this time has to cover the whole fetch
        // and copy.
        Run(0.5);
    }
};

TEST_F(RemoteConfigTest, AFetchIsCopiedInItsEncodingsUnderTheStoreKeys) {
    RemoteValues values = FullSet();
    values["ads_break_time"] = 60;
    values["open_ads_capping_time"] = (int64_t{1} << 32) + 10;  // the low 32 bits are kept
    // Numbers may arrive as text with blanks around them: this one is stored as 250.
    values["delay_call"] = "  250 ";
    platform.remoteConfig->SetValues(values);
    Fetch();
    ASSERT_TRUE(InitGame::config_loaded);
    EXPECT_EQ(platform.remoteConfig->fetchCount(), 1);
    EXPECT_EQ(PrefData::ads_break_time.Get(), 60);
    // This store key ends in a blank while the remote key does not, so a lookup without the blank
    // finds nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("ads_break_time ", 0), 60);
    EXPECT_FALSE(PlayerPrefs::HasKey("ads_break_time"));
    EXPECT_EQ(PrefData::open_ads_capping_time.Get(), 10);
    EXPECT_EQ(PrefData::delay_call.Get(), 250);
    // The fallback 9 is neither truth value, so reading 0 proves that false was written and not
    // that the key is absent.
    EXPECT_EQ(PlayerPrefs::GetInt("on_off_ads", 9), 0);
    EXPECT_EQ(PrefData::app_update_min_version.Get(), "unit-app_update_min_version");
    EXPECT_TRUE(PrefData::on_off_rate.Get());
    EXPECT_TRUE(InitGame::on_off_rate);
}

TEST_F(RemoteConfigTest, NoSuccessfulFetchLeavesTheStoredValuesAndTheRatingSwitchOff) {
    PrefData::on_off_rate = true;  // stored by an earlier launch
    PrefData::inter_capping_time = 44;
    platform.remoteConfig->SetFailure("offline");
    Fetch();
    EXPECT_FALSE(InitGame::config_loaded);
    // The flag stays off although the store holds true: the stored switch alone does not turn it
    // on.
    EXPECT_FALSE(InitGame::on_off_rate);
    EXPECT_EQ(PrefData::inter_capping_time.Get(), 44);
    Run(20.0);
    EXPECT_EQ(platform.remoteConfig->fetchCount(), 1);  // not retried

    // A set without the gate key copies nothing but counts as loaded.
    TearDown();
    SetUp();
    // 3 is a valid duration, so the key stays absent because of the missing gate key and not
    // because the value was refused.
    platform.remoteConfig->SetValues({{"inter_capping_time", 3}});
    Fetch();
    EXPECT_TRUE(InitGame::config_loaded);
    EXPECT_FALSE(PlayerPrefs::HasKey("inter_capping_time"));
}

TEST_F(RemoteConfigTest, HostileValuesChangeNoKeyTheyHaveNoValidValueFor) {
    // The earlier values differ from 7 and from what a lenient reading would give, such as 1 for
    // 1.5 or 12 for "12abc", so a wrong copy cannot pass for a kept value.
    PrefData::inter_capping_time = 11;
    PrefData::banner_size_option = 2;
    PrefData::no_inter_duration_1st_open = 31;
    PrefData::delay_call = 701;
    PrefData::open_ad_id = "kept";
    PrefData::mrec_ad_on_off = false;
    RemoteValues values = FullSet();
    values["inter_capping_time"] = 1.5;                                // not whole
    values["banner_size_option"] = "12abc";                            // not a number
    values["no_inter_duration_1st_open"] = "99999999999999999999999";  // beyond 64 bits
    values["delay_call"] = 1e300;                                      // beyond 64 bits
    values["open_ad_id"] = std::string(100000, 'x');                   // over-long text
    values["mrec_ad_on_off"] = "maybe";                                // not a truth value
    values["on_off_rate"] = 2;                                         // not a truth value either
    values["no_such_key"] = "ignored";
    values["user_highly_engagement_time"] = 30.0;  // whole, written with a fraction
    platform.remoteConfig->SetValues(values);
    Fetch();
    ASSERT_TRUE(InitGame::config_loaded);
    EXPECT_EQ(PrefData::inter_capping_time.Get(), 11);
    EXPECT_EQ(PrefData::banner_size_option.Get(), 2);
    EXPECT_EQ(PrefData::no_inter_duration_1st_open.Get(), 31);
    EXPECT_EQ(PrefData::delay_call.Get(), 701);
    EXPECT_EQ(PrefData::open_ad_id.Get(), "kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("no_such_key"));
    // Reading "maybe" as true would give 1 and a missing key would give 9; 0 means the stored
    // false survived.
    EXPECT_EQ(PlayerPrefs::GetInt("mrec_ad_on_off", 9), 0);
    EXPECT_FALSE(InitGame::on_off_rate);
    EXPECT_EQ(PrefData::user_highly_engagement_time.Get(), 30);
    EXPECT_EQ(PrefData::ads_break_time.Get(), 7);  // the valid rest is copied
    EXPECT_TRUE(Logged("inter_capping_time", LogLevel::Warning));
}

TEST_F(RemoteConfigTest, DurationsOutsideZeroToAWeekAreRefusedAndTheStoredValueKept) {
    struct Case {
        const char* key;
        nlohmann::json value;
        int stored;  // what the key holds afterwards, from 3 before the fetch
    };
    // A week is 604800 seconds, 10080 minutes or 604800000 milliseconds, and the limit itself is
    // accepted. Narrowing to 32 bits comes before the range check: 2^32 + 20 becomes 20 and
    // passes, 2^31 becomes -2147483648 and is refused. In the first case 35791395 x 60 is
    // 2147483700, just above the largest int, 2147483647.
    const Case cases[] = {
        {"user_highly_engagement_time", 35791395, 3},  // minutes: too many seconds for an int
        {"user_highly_engagement_time", 10080, 10080},
        {"user_highly_engagement_time", 10081, 3},
        {"open_ads_capping_time", -1, 3},
        {"open_ads_capping_time", 604800, 604800},
        {"no_inter_duration_1st_open", 604801, 3},
        {"no_inter_duration_2nd_open", INT32_MIN, 3},
        {"inter_capping_time", int64_t{1} << 31, 3},          // narrowed to the lowest int
        {"inter_capping_time", (int64_t{1} << 32) + 20, 20},  // narrowed into the range
        {"ads_break_time", INT32_MAX, 3},
        {"user_highly_engagement_inter_adbreak_capping", -45, 3},
        {"delay_call", 604800001, 3},
        {"delay_call", 0, 0},
        {"banner_size_option", -7, -7},  // a choice, not a duration: any value means the standard size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // The framework has already run SetUp(), hence TearDown() first. Cases share keys, so a
        // warning or value left by the previous case would spoil the checks below.
        TearDown();
        SetUp();
        const std::string remoteKey = c.key;
        // These two keys are stored under a name with a trailing blank, so the seed and the check
        // must both use that name.
        const bool blank = remoteKey == "open_ads_capping_time" || remoteKey == "ads_break_time";
        const std::string storeKey = blank ? remoteKey + " " : remoteKey;
        PlayerPrefs::SetInt(storeKey, 3);
        RemoteValues values = FullSet();
        values[c.key] = c.value;
        platform.remoteConfig->SetValues(values);
        Fetch();
        ASSERT_TRUE(InitGame::config_loaded);
        EXPECT_EQ(PlayerPrefs::GetInt(storeKey, 0), c.stored);
        // A stored 3 doubles as the mark of a refusal, so no case may expect 3 as an accepted
        // value.
        EXPECT_EQ(Logged(std::string("left unchanged: ") + c.key, LogLevel::Warning), c.stored == 3);
    }
}

TEST_F(RemoteConfigTest, AHostileFileFailsTheFetchWithoutTouchingTheStore) {
    PrefData::inter_capping_time = 12;
    for (const char* text : {"[1, 2]", "{\"on_off_ads\": [true]}", "not json", ""}) {
        SCOPED_TRACE(text);
        // The parse result is a variant; holding a string means the text was refused.
        EXPECT_TRUE(std::holds_alternative<std::string>(RemoteConfigFile::Parse(text, "test")));
    }
    // One nested value fails the whole set: the valid 1 beside it is not copied and 12 stays.
    platform.remoteConfig->SetJson("{\"on_off_ads\": {\"nested\": 1}, \"inter_capping_time\": 1}");
    Fetch();
    EXPECT_FALSE(InitGame::config_loaded);
    EXPECT_EQ(PrefData::inter_capping_time.Get(), 12);
}

TEST_F(RemoteConfigTest, TheDependencyCheckWaitsForTheNetworkAndIsNotRetried) {
    platform.device->SetReachability(NetworkReachability::NotReachable);
    platform.analytics->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    platform.remoteConfig->SetValues(FullSet());
    GameObject* root = GameObject::Create("Start");
    auto* remote = root->AddComponent<FireBaseRemote>();
    root->AddComponent<InitGame>();
    Run(20.0);
    EXPECT_EQ(platform.analytics->checkCount(), 0);
    platform.device->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Run(1.0);
    EXPECT_EQ(platform.analytics->checkCount(), 1);
    EXPECT_FALSE(FireBaseRemote::initialized);
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Asking again by hand starts no second check, and without a successful one nothing is fetched
    // although a full set is ready.
    remote->InitFirebase();
    Run(1.0);
    EXPECT_EQ(platform.analytics->checkCount(), 1);
    EXPECT_EQ(platform.remoteConfig->fetchCount(), 0);
}

}  // namespace
