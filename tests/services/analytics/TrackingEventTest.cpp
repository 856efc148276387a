/*
 * Checks which events TrackingEvent sends to analytics and to attribution, with their names,
 * parameters and order. Two logging services extend the scripted ones and turn what they receive
 * into text lines in one shared list, which Take empties between steps.
 * FireBaseRemote::initialized decides whether analytics receives anything, so SetUp raises it and
 * single tests lower it. The last test puts the desktop services in their place and reads the
 * files they write.
 */
#include "services/analytics/TrackingEvent.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "platform/Platform.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/ScriptedAnalytics.h"
#include "platform/attribution/DesktopAttribution.h"
#include "platform/attribution/ScriptedAttribution.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using where = AdsAdapter::where;
using Lines = std::vector<std::string>;

// Writes the value so that its type shows: strings in quotes, doubles after a tilde, whole numbers
// bare. An event that sent game as "2" instead of 2 would therefore give game='2' and fail the
// comparison.
std::string Text(const AnalyticsParameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return "'" + value + "'";
            } else if constexpr (std::is_same_v<T, double>) {
                // The JSON dump gives the shortest form, 1.5, where std::to_string would give
                // 1.500000.
                return "~" + nlohmann::json(value).dump();
            } else {
                return std::to_string(value);
            }
        },
        parameter.value);
}

// Attribution values are all strings, so each one is quoted. Pairs follow the container's own
// order, alphabetical by key in the cases below, while analytics parameters keep the order in
// which they were passed.
std::string Text(const AttributionValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += (text.empty() ? "" : ",") + key + "='" + value + "'";
    }
    return "{" + text + "}";
}

// Both services write into one list, so the order across them shows: "A name(k=v,...)", "B name{k='v',...}",
// "R <revenue record>".
struct SharedLog {
    // Take swaps this list for an empty one, so a reader sees only what was sent since the
    // previous Take.
    Lines lines;
};

// Keeps the scripted behaviour and adds an "A" line for each event that the base class accepts.
class LoggingAnalytics : public ScriptedAnalytics {
public:
    explicit LoggingAnalytics(std::shared_ptr<SharedLog> log) : m_log(std::move(log)) {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        // Runs before the line is written: if the base class throws, as SetThrow makes it do, the
        // shared list gets nothing. It also keeps events() filled for the tests that read it.
        ScriptedAnalytics::LogEvent(name, parameters);
        std::string text;
        for (const AnalyticsParameter& p : parameters) {
            text += (text.empty() ? "" : ",") + p.name + "=" + Text(p);
        }
        m_log->lines.push_back("A " + name + "(" + text + ")");
    }

private:
    std::shared_ptr<SharedLog> m_log;
};

// The attribution side of the shared list: "B" lines for events and "R" lines for ad revenue.
class LoggingAttribution : public ScriptedAttribution {
public:
    explicit LoggingAttribution(std::shared_ptr<SharedLog> log) : m_log(std::move(log)) {}
    void SendEvent(const std::string& name, const AttributionValues& values) override {
        // Thrown before anything is recorded, so a failed send leaves no trace in the base class
        // or in the list. LogAdRevenue does not look at this switch.
        if (throws) {
            throw std::runtime_error("attribution is down");
        }
        ScriptedAttribution::SendEvent(name, values);
        m_log->lines.push_back("B " + name + Text(values));
    }
    void LogAdRevenue(const AdRevenueRecord& record) override {
        ScriptedAttribution::LogAdRevenue(record);
        // Network, mediation network, currency, amount and then the extra parameters, all on one
        // line, so a single string comparison covers the whole record.
        m_log->lines.push_back("R " + record.monetizationNetwork + " " + ToString(record.mediationNetwork) + " " +
                               record.currencyIso4217Code + " " + nlohmann::json(record.revenue).dump() + " " +
                               Text(record.additionalParameters));
    }
    bool throws = false;

private:
    std::shared_ptr<SharedLog> m_log;
};

// Runs each test on the scripted platform with the logging pair installed and analytics marked
// ready.
class TrackingEventTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed first, so that the two logging services set below are the ones that stay in
        // use.
        Platform::InstallScripted();
        analytics = std::make_shared<LoggingAnalytics>(log);
        attribution = std::make_shared<LoggingAttribution>(log);
        Platform::SetAnalytics(analytics);
        Platform::SetAttribution(attribution);
        // Without this flag the analytics half of each event would be dropped and the "A" lines
        // would be missing.
        FireBaseRemote::initialized = true;
    }
    void TearDown() override {
        // These statics outlive the test, so they are cleared here to keep the next one from
        // seeing a stale flag or a pointer to a destroyed object.
        FireBaseRemote::initialized = false;
        GameManager::Instance = nullptr;
        AdsAdapter::Instance = nullptr;
        Platform::Shutdown();
        EngineFixture::TearDown();
    }

    // Returns the lines and leaves the list empty in one step; both services keep their pointer to
    // the same log.
    Lines Take() { return std::exchange(log->lines, {}); }

    // Created with the fixture object, before SetUp runs, so the services can be handed it there.
    std::shared_ptr<SharedLog> log = std::make_shared<SharedLog>();
    std::shared_ptr<LoggingAnalytics> analytics;
    std::shared_ptr<LoggingAttribution> attribution;
};

TEST_F(TrackingEventTest, EveryEventGoesOutWithItsNameParametersAndOrder) {
    using T = TrackingEvent;
    struct Case {
        std::function<void()> send;
        Lines expected;
    };
    // Some pairs differ only in an argument. InterPassedCapping with true changes the analytics
    // name but not the attribution one. InterDisplayed sends attribution first, and its last
    // analytics name ends in "home" for game -1 and in "game_2" for game 2. The wing events say
    // "wing" for a first argument of 0 and "boat" for the 1 and 2 tried here. An event listed with
    // one line must reach that service alone.
    const Case cases[] = {
        {[] { T::InterCallShow(2, where::inter_back_home); },
         {"A ads_inters_call_show(game=2)", "B af_inters_call_show{game='2',placement='inter_back_home'}"}},
        {[] { T::InterAvailable(2); }, {"B af_inters_available{game='2'}"}},
        {[] { T::InterPassedCapping(2, false); },
         {"A ads_inters_passed_capping_time(game=2)", "B af_inters_passed_capping_time{game='2'}"}},
        {[] { T::InterPassedCapping(2, true); },
         {"A ads_inters_reload_pass1()", "B af_inters_passed_capping_time{game='2'}"}},
        {[] { T::InterDisplayed(-1, where::inter_back_home, false); },
         {"B af_inters_displayed{placement='inter_back_home'}", "A ads_inters_displayed(placement='inter_back_home')",
          "A ads_inters_displayed_home(placement='inter_back_home')"}},
        {[] { T::InterDisplayed(2, where::inter_ad_break, true); },
         {"B af_inters_displayed{placement='inter_ad_break'}", "A ads_inters_reload_success1()",
          "A ads_inters_displayed_game_2(placement='inter_ad_break')"}},
        {[] { T::InterShowFail(0); }, {"A ads_inters_show_fail(game=0)", "B af_inters_show_fail{game='0'}"}},
        {[] { T::InterLoadFail(-1, "No fill"); },
         {"A ads_inters_load_fail(game=-1,errormsg='No fill')", "B af_inters_load_fail{errormsg='No fill',game='-1'}"}},
        {[] { T::InterLoadSuccess(); }, {"A ads_inters_load_success()"}},
        {[] { T::InterClick(1); }, {"A ads_inters_click(game=1)", "B af_inters_click{game='1'}"}},
        {[] { T::RewardedCallShow(1, where::rw_climb_stamina); },
         {"A ads_rewarded_call_show(placement='rw_climb_stamina',game=1)",
          "B af_rewarded_call_show{game='1',placement='rw_climb_stamina'}"}},
        {[] { T::RewardedDisplayed(1, where::rw_climb_free_spin); },
         {"A ads_rewarded_displayed(placement='rw_climb_free_spin',game=1)",
          "B af_rewarded_displayed{game='1',placement='rw_climb_free_spin'}"}},
        {[] { T::RewardedShowFail(-1, where::rw_climb_free); },
         {"A ads_rewarded_show_fail(placement='rw_climb_free',game=-1)",
          "B af_rewarded_show_fail{game='-1',placement='rw_climb_free'}"}},
        {[] { T::RewardedNotAvailable(1); }, {"A ads_rewarded_call_show_but_not_available(game=1)"}},
        {[] { T::RewardedCompleted(1, where::rw_climb_buy_pet); },
         {"A ads_rewarded_completed(placement='rw_climb_buy_pet',game=1)",
          "B af_rewarded_completed{game='1',placement='rw_climb_buy_pet'}"}},
        {[] { T::RewardedClick(1); }, {"A ads_rewarded_click(game=1)", "B af_rewarded_click{game='1'}"}},
        {[] { T::RewardedLoadFail(1); }, {"A ads_rewarded_load_fail(game=1)", "B af_rewarded_load_fail{game='1'}"}},
        {[] { T::RewardedLoadSuccess(); }, {"A ads_rewarded_load_success()", "B af_rewarded_available{}"}},
        {[] { T::BackUpRewardCallShow(); }, {"A inter_back_up_reward_call_show()"}},
        {[] { T::BackUpRewardDisplayed(); }, {"A ads_inters_inter_back_up_reward_displayed()"}},
        {[] { T::BackUpRewardShowFail(); }, {"A ads_inters_inter_back_up_reward_show_fail()"}},
        {[] { T::AppOpenShown(); }, {"A ads_aoa_show_success()"}},
        {[] { T::MrecShown(-1); }, {"A ads_mrec_show_success(game=-1)"}},
        {[] { T::AdPaid("AdMob Network", "unit-7", "Interstitial Ads", 1.5, "EUR"); },
         {"A ad_impression(ad_platform='Admob',ad_source='AdMob Network',ad_unit_name='unit-7',"
          "ad_format='Interstitial Ads',value=~1.5,currency='EUR')",
          "R AdMob Network googleadmob USD 1.5 {ad_format='Interstitial Ads',ad_platform='Admob',"
          "ad_source='AdMob Network',ad_unit_name='unit-7',currency='EUR',value='1.5'}"}},
        {[] { T::EngagedFor(10); }, {"A user_engage_duration_10m()"}},
        {[] { T::CupTaken(1, 3); }, {"A climb_take_cup_game_1_map_3()"}},
        {[] { T::WingBoughtWithMoney(0, 4); }, {"A climb_buy_wing_with_money_4()"}},
        {[] { T::WingBoughtWithMoney(1, 4); }, {"A climb_buy_boat_with_money_4()"}},
        {[] { T::WingBoughtWithGems(0, 2); }, {"A climb_buy_wing_with_gems_2()"}},
        {[] { T::WingBoughtWithGems(2, 2); }, {"A climb_buy_boat_with_gems_2()"}},
        {[] { T::SkinUnlockedInShop(5); }, {"A rw_climb_buy_skin_in_shop_5()"}},
        {[] { T::SkinUnlockedInMap(6); }, {"A rw_climb_buy_skin_in_map_6()"}},
        {[] { T::PetUnlockedByAds(7); }, {"A rw_climb_buy_pet_7()"}},
        {[] { T::PetBoughtWithGems(8); }, {"A climb_buy_pet_with_gems_8()"}},
        {[] { T::PetHatched(); }, {"A climb_hatch_pet()"}},
        {[] { T::AutoHatchStarted(); }, {"A rw_climb_auto_hatch_eggs()"}},
        {[] { T::Teleported(1); }, {"A climb_teleport_map_1()"}},
        {[] { T::LockedMapTapped(2); }, {"A climb_unlock_map_2()"}},
        {[] { T::AutoClimbUnlocked(); }, {"A rw_climb_auto()"}},
        {[] { T::StaminaRefilled(); }, {"A rw_climb_stamina()"}},
        {[] { T::FreeRewardTaken(false); }, {"A rw_climb_free_coins()"}},
        {[] { T::FreeRewardTaken(true); }, {"A rw_climb_free_gems()"}},
        {[] { T::SpinsBoughtWithGems(); }, {"A climb_buy_spin_with_gem()"}},
        {[] { T::SpinUsed(); }, {"A climb_lucky_spin()"}},
        {[] { T::FreeSpinGranted(); }, {"A rw_climb_free_spin()"}},
        {[] { T::TimedRewardTaken(3); }, {"A climb_take_reward_3()"}},
    };
    for (const Case& c : cases) {
        c.send();
        // Compares the full list, so an extra line or a swapped order fails too. Take empties the
        // list even when the comparison fails, so one bad case does not spill into the next.
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(TrackingEventTest, AnalyticsWaitsForTheServiceWithoutQueueingAttributionGoesAtOnce) {
    // Analytics is not ready for the next three calls, which cover an event sent to both services,
    // one whose two names differ, and a revenue record.
    FireBaseRemote::initialized = false;
    TrackingEvent::InterClick(1);
    TrackingEvent::RewardedLoadSuccess();
    TrackingEvent::AdPaid("src", "unit", "Banner Ads", 0.25, "USD");
    FireBaseRemote::initialized = true;
    // A frame passes with the flag up again, giving any held-back event the chance to appear; the
    // analytics list must still be empty.
    Step();
    // The revenue record goes to attribution whether analytics is ready or not.
    EXPECT_EQ(Take(), (Lines{"B af_inters_click{game='1'}", "B af_rewarded_available{}",
                             "R src googleadmob USD 0.25 {ad_format='Banner Ads',ad_platform='Admob',ad_source='src',"
                             "ad_unit_name='unit',currency='USD',value='0.25'}"}));
    EXPECT_TRUE(analytics->events().empty());

    // With attribution stopped, InterClick still reaches analytics, while the attribution-only
    // event goes nowhere.
    attribution->SetStopped(true);
    TrackingEvent::InterClick(1);
    TrackingEvent::LogAppFlyer("af_custom");
    EXPECT_EQ(Take(), Lines{"A ads_inters_click(game=1)"});

    attribution->SetStopped(false);
    TrackingEvent::LogAppFlyer("af_custom");
    TrackingEvent::LogFirebase("custom");
    // One af_custom line, not two: the event sent while attribution was stopped is not replayed
    // after the restart.
    EXPECT_EQ(Take(), (Lines{"B af_custom{}", "A custom()"}));
}

TEST_F(TrackingEventTest, AFailingServiceIsLoggedAndTheCallerGoesOn) {
    analytics->SetThrow("analytics is down");
    attribution->throws = true;
    // Analytics is called first and throws. The attribution name in the log shows that the second
    // service was still tried, so each failure has to be caught on its own.
    EXPECT_NO_THROW(TrackingEvent::InterShowFail(1));
    EXPECT_TRUE(Logged("ads_inters_show_fail"));
    EXPECT_TRUE(Logged("analytics is down"));
    EXPECT_TRUE(Logged("af_inters_show_fail"));
    EXPECT_TRUE(Logged("attribution is down"));

    analytics->SetThrow(std::nullopt);
    attribution->throws = false;
    TrackingEvent::InterShowFail(1);
    // One line from each service. The failed call above left none, because both logging classes
    // write their line only after the point where they throw.
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TrackingEventTest, AMinigameStartIsLoggedOncePerVisitFromTheMenu) {
    // Stands in as the ad layer and keeps each interstitial request, so the test can count them.
    ScriptedAdsAdapter* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    GameManager* manager = GameObject::Create("Game")->AddComponent<GameManager>();
    // The manager exists, but no minigame has been chosen yet, which is reported as -1.
    EXPECT_EQ(TrackingEvent::CurrentGame(), -1);
    manager->miniGameIndex = 1;
    EXPECT_EQ(TrackingEvent::CurrentGame(), 1);
    TrackingEvent::LogStartLv(1);
    TrackingEvent::LogStartLv(1);  // the scene reloaded without a return to the menu
    // Raising this flag lets the next start be logged; without it the call for game 2 would be
    // ignored like the repeated one for game 1.
    manager->_startGame = true;    // back to the menu
    TrackingEvent::LogStartLv(2);
    EXPECT_EQ(Take(), (Lines{"A start_game_1()", "A start_game_2()"}));
    // Three requests against two events: the once-per-visit rule limits the event only, and each
    // LogStartLv call still asks for an interstitial.
    ASSERT_EQ(ads->interstitials.size(), 3u);
    for (const auto& request : ads->interstitials) {
        EXPECT_EQ(request.placement, where::inter_play_game);
    }
}

TEST_F(TrackingEventTest, TheDesktopServicesKeepEveryEventInTheDataFolder) {
    const TempFolder folder;
    // Replaces the logging service from SetUp, so the results are read from the files and not from
    // the shared list.
    Platform::SetAnalytics(std::make_shared<DesktopAnalytics>(folder.File("analytics.jsonl")));
    Platform::SetAttribution(std::make_shared<DesktopAttribution>(folder.File("attribution.jsonl")));
    TrackingEvent::InterLoadFail(2, "No fill");
    TrackingEvent::PetHatched();
    // Shuts the services down before their files are read. TearDown calls Shutdown again, so a
    // second call must do no harm.
    Platform::Shutdown();

    // Expects one complete JSON value per line; the parser throws on a broken line, which fails
    // the test.
    const auto read = [](const std::filesystem::path& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    };
    const auto analyticsLines = read(folder.File("analytics.jsonl"));
    // An ASSERT, because the lines are indexed next and a short list would be read out of bounds.
    ASSERT_EQ(analyticsLines.size(), 2u);
    EXPECT_EQ(analyticsLines[0]["event"], "ads_inters_load_fail");
    // JSON objects compare equal whatever the order of their keys, but types count: game is the
    // number 2 here and the string "2" in the attribution file.
    EXPECT_EQ(analyticsLines[0]["params"], (nlohmann::json{{"game", 2}, {"errormsg", "No fill"}}));
    EXPECT_EQ(analyticsLines[1]["event"], "climb_hatch_pet");
    const auto attributionLines = read(folder.File("attribution.jsonl"));
    // Only the load failure is here, because PetHatched goes to analytics alone.
    ASSERT_EQ(attributionLines.size(), 1u);
    EXPECT_EQ(attributionLines[0]["event"], "af_inters_load_fail");
    EXPECT_EQ(attributionLines[0]["values"], (nlohmann::json{{"game", "2"}, {"errormsg", "No fill"}}));
}

}  // namespace
