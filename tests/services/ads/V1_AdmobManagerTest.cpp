/*
 * Drives the ad layer and its V1_AdmobManager against the scripted network and checks when loading
 * starts, how failures are retried, what banners show and what revenue is reported. A test first
 * queues load or show outcomes and sets options, since BuildStarted raises the start flags and
 * steps the frames in which the first loads run. Results are then read back from the network's
 * call list, the static statuses of AdsAdapter, the attribution records and the recorded event
 * names. The flags and statuses are static, so the fixture resets them around each test.
 */
#include "tests/services/ads/AdsFixture.h"

#include "services/ads/AdPartnerPrivacy.h"
#include "services/ads/EventAds.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

using V1_AdmobManagerTest = AdsFixture;

TEST_F(V1_AdmobManagerTest, TheNetworkStartsOnlyOnceConsentEndedStartUpAllowedItAndTheDeviceIsOnline) {
    // Set before the layer is built, so the load list below can tell a replaced id from the
    // defaults kept by the other formats.
    PrefData::inter_ad_id = "remote/interstitial";
    Build();
    platform.device->SetReachability(NetworkReachability::NotReachable);
    Frames(5);
    CMPManager::Initialized = true;
    Frames(5);
    EXPECT_EQ(platform.ads->initializeCount(), 0);  // start-up has not allowed it yet
    InitGame::InitAds = true;
    RunUntil(Time::time() + 3.0);
    EXPECT_EQ(platform.ads->initializeCount(), 0);  // offline: tested again every second
    EXPECT_EQ(AdsAdapter::interStatus, ads_status::loading);

    platform.device->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Longer than the one-second interval between connection tests, so one of them must fall
    // inside this wait.
    RunUntil(Time::time() + 1.5);
    EXPECT_EQ(platform.ads->initializeCount(), 1);
    const std::vector<std::string> expected{
        "initialize",
        "load app-open " + std::string(PrefData::kDefaultOpenAdId),
        "load banner " + std::string(PrefData::kDefaultBannerAdId),
        "load medium-rectangle " + std::string(PrefData::kDefaultMrecAdId),
        "load interstitial remote/interstitial",
        "load rewarded " + std::string(PrefData::kDefaultRewardAdId),
    };
    // The whole list is compared, so a missing load, a repeated one or a changed order fails here.
    EXPECT_EQ(platform.ads->calls(), expected);
    EXPECT_EQ(AdsAdapter::interStatus, ads_status::loaded);
    EXPECT_EQ(AdsAdapter::rewardStatus, ads_status::loaded);
    EXPECT_EQ(AdsAdapter::aoaStatus, ads_status::loaded);
    EXPECT_TRUE(parts.wrapper->IsAdsOpenAvailable());
    // Banner and medium rectangle are made hidden.
    EXPECT_FALSE(Visible(AdFormat::Banner));
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
    EXPECT_TRUE(parts.ads->started());
}

TEST_F(V1_AdmobManagerTest, PartnersAreToldConsentOnlyWhenThePlayersAnswerAllowsIt) {
    struct Case {
        ConsentAnswer answer;
        const char* consent;
    };
    // An unknown answer has to give the same settings as a refusal; only Obtained and NotRequired
    // count as consent.
    for (const Case& c : {Case{ConsentAnswer::Obtained, "true"}, Case{ConsentAnswer::NotRequired, "true"},
                          Case{ConsentAnswer::Refused, "false"}, Case{ConsentAnswer::Unknown, "false"}}) {
        const std::vector<PrivacySetting> settings = AdPartnerPrivacy::For(c.answer);
        const auto value = [&](const std::string& network, const std::string& setting) {
            for (const PrivacySetting& s : settings) {
                if (s.network == network && s.setting == setting) {
                    return s.value;
                }
            }
            // Marks a setting that is absent from the list, which differs from one present with an
            // empty value.
            return std::string("<none>");
        };
        const bool allowed = std::string(c.consent) == "true";
        SCOPED_TRACE(ToString(c.answer));
        EXPECT_EQ(value("AppLovin", "user consent given"), c.consent);
        EXPECT_EQ(value("DT Exchange", "GDPR consent"), c.consent);
        EXPECT_EQ(value("InMobi", "gdpr_consent_available"), c.consent);
        EXPECT_EQ(value("ironSource", "consent"), c.consent);
        EXPECT_EQ(value("Liftoff Monetize", "GDPR status"), allowed ? "consented" : "denied");
        EXPECT_EQ(value("Liftoff Monetize", "CCPA status"), c.consent);
        // Pangle's value runs the other way round from the rest: "0" goes with consent and "1"
        // with its absence.
        EXPECT_EQ(value("Pangle", "GDPR consent"), allowed ? "0" : "1");
        EXPECT_EQ(value("Unity Ads", "gdpr.consent"), c.consent);
        EXPECT_EQ(value("Unity Ads", "privacy.consent"), c.consent);
        // Without consent the string is left out of the settings altogether, not sent empty.
        EXPECT_EQ(value("DT Exchange", "GDPR consent string"), allowed ? "sgJTCYUtqwqeuAmhpgq" : "<none>");
        // The opt-outs hold whatever the answer.
        EXPECT_EQ(value("AppLovin", "do not sell"), "true");
        EXPECT_EQ(value("ironSource", "do_not_sell"), "true");
        EXPECT_EQ(value("InMobi", "gdpr"), "1");
    }

    // The network is told what the consent gate kept, and the consent strings come from the settings.
    AdPartnerPrivacy::dt_gdpr_consent_string = "from-the-consent-platform";
    // The answer must be in place before the start, because the partner settings are made from it
    // while the network starts. BuildStarted raises the two start flags but leaves the answer
    // alone.
    CMPManager::Answer = ConsentAnswer::Obtained;
    BuildStarted();
    const std::vector<PrivacySetting> made = platform.ads->partnerPrivacy();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front().network, "AppLovin");
    EXPECT_TRUE(std::any_of(made.begin(), made.end(), [](const PrivacySetting& s) {
        return s.setting == "GDPR consent string" && s.value == "from-the-consent-platform";
    }));
    EXPECT_EQ(made.size(), AdPartnerPrivacy::For(ConsentAnswer::Obtained).size());
}

TEST_F(V1_AdmobManagerTest, FailedLoadsAreRetriedWithADoublingBackOffCappedAt64Seconds) {
    // Six failures bring the delay to 64 s (2, 4, 8, 16, 32, 64). The seventh would make it 128 s,
    // so it is the one that shows the cap.
    for (int i = 0; i < 7; ++i) {
        platform.ads->QueueLoad(AdFormat::Interstitial, ScriptedAdLoad{AdError{3, "No fill."}});
    }
    // One rewarded failure among the interstitial ones shows that the two formats count their
    // attempts separately.
    platform.ads->QueueLoad(AdFormat::Rewarded, ScriptedAdLoad{AdError{3, "No fill."}});
    BuildStarted();
    EXPECT_TRUE(Sent("ads_inters_load_fail"));
    // The delays add up to 190 s, and the extra second leaves room for frame steps. The first gap
    // is measured from the end of BuildStarted, slightly after the failure, and rounding to whole
    // seconds absorbs the difference.
    const std::vector<double> intervals =
        CallGaps("load interstitial", Time::time() + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    EXPECT_EQ(intervals, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    // The eighth load filled: the counter starts again, and the rewarded ad kept its own.
    EXPECT_EQ(AdsAdapter::interStatus, ads_status::loaded);
    EXPECT_EQ(parts.wrapper->_interstitialRetryAttempt, 0);
    // The first load and a single retry; the long run of interstitial failures added no rewarded
    // loads.
    EXPECT_EQ(CountCalls("load rewarded"), 2);
    platform.ads->QueueLoad(AdFormat::Interstitial, ScriptedAdLoad{AdError{3, "No fill."}});
    parts.wrapper->LoadInterstitialAd();
    // With the counter back at zero the next failure waits 2 s, not 64. CallGaps counts only calls
    // made after it begins, so the direct load above is not among the gaps.
    EXPECT_EQ(CallGaps("load interstitial", Time::time() + 3), std::vector<double>{2});
}

TEST_F(V1_AdmobManagerTest, AFailedAppOpenLoadIsRetriedInsteadOfEndingAppOpenAdsForTheRun) {
    platform.ads->QueueLoad(AdFormat::AppOpen, ScriptedAdLoad{AdError{2, "Network error."}});
    BuildStarted();
    EXPECT_FALSE(parts.wrapper->IsAdsOpenAvailable());
    RunUntil(Time::time() + 2.5);
    EXPECT_EQ(CountCalls("load app-open"), 2);
    EXPECT_TRUE(parts.wrapper->IsAdsOpenAvailable());
    EXPECT_EQ(AdsAdapter::aoaStatus, ads_status::loaded);
}

TEST_F(V1_AdmobManagerTest, NothingIsReloadedBeforeTheNetworkHasInitialised) {
    Build();
    // Both statuses describe an ad that needs loading again, but neither start flag is raised, so
    // ten seconds must pass without a single network call.
    AdsAdapter::interStatus = ads_status::load_failed;
    AdsAdapter::rewardStatus = ads_status::show_fail;
    RunUntil(10.0);
    EXPECT_TRUE(platform.ads->calls().empty());
    EXPECT_EQ(AdsAdapter::interStatus, ads_status::load_failed);
}

TEST_F(V1_AdmobManagerTest, TheMediumRectangleIsNotedOnlyWhenAnExistingViewIsShown) {
    // The wrapper stands alone here, without the rest of the layer, so the test has to call Init
    // itself.
    V1_AdmobManager& wrapper = *GameObject::Create("Ads")->AddComponent<V1_AdmobManager>();
    int hidden = 0;
    EventAds::OnHideMrec.AddListener(wrapper, [&] { ++hidden; });
    wrapper.HideMRec();
    EXPECT_EQ(hidden, 0);  // no view: nothing hidden, nothing raised

    wrapper.Init();  // the loads, and their views, come with the next frames
    // This call finds no view yet, so it makes a visible one but leaves mrecShowing false. The
    // later call finds a view and sets the flag.
    wrapper.ShowMRec();
    EXPECT_TRUE(wrapper.hasMRecView());
    EXPECT_TRUE(Visible(AdFormat::MediumRectangle));
    EXPECT_FALSE(wrapper.mrecShowing);
    Frames(3);
    wrapper.ShowMRec();
    EXPECT_TRUE(wrapper.mrecShowing);
    wrapper.HideMRec();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(wrapper.mrecShowing);
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
}

TEST_F(V1_AdmobManagerTest, AStandardBannerUnlessTheSizeOptionAsksForTheAdaptiveOne) {
    PrefData::banner_size_option = 2;
    BuildStarted();
    EXPECT_EQ(View(AdFormat::Banner)->size().kind, BannerSize::Kind::Standard);
    EXPECT_EQ(View(AdFormat::Banner)->position(), BannerPosition::Bottom);
    EXPECT_EQ(View(AdFormat::MediumRectangle)->position(), BannerPosition::TopLeft);
    PrefData::banner_size_option = 1;
    // The option changed after start-up, so the wrapper's data is set again before the new banner
    // is made; false leaves that banner visible, unlike the one made at start-up.
    parts.wrapper->SetData();
    parts.wrapper->CreateBannerView(false);
    Frames(2);
    EXPECT_EQ(View(AdFormat::Banner)->size().kind, BannerSize::Kind::AnchoredAdaptive);
    EXPECT_TRUE(Visible(AdFormat::Banner));
}

TEST_F(V1_AdmobManagerTest, PaidRevenueCarriesItsOwnCurrencyAndSinglePrecisionArithmetic) {
    FireBaseRemote::initialized = true;
    // Amounts are in millionths of the currency unit: 1500000 becomes 1.5.
    V1_AdmobManager::LogRevenueAdMod(AdValue{1500000, "EUR"}, "Source", "source-1", "Interstitial Ads");
    ASSERT_EQ(platform.attribution->revenue().size(), 1u);
    const AdRevenueRecord record = platform.attribution->revenue()[0];
    EXPECT_DOUBLE_EQ(record.revenue, 1.5);
    EXPECT_EQ(record.currencyIso4217Code, "EUR");
    EXPECT_EQ(record.monetizationNetwork, "Source");
    const AttributionValues expected{
        {"ad_platform", "Admob"},          {"ad_source", "Source"}, {"ad_unit_name", "source-1"},
        {"ad_format", "Interstitial Ads"}, {"value", "1.5"},        {"currency", "EUR"}};
    EXPECT_EQ(record.additionalParameters, expected);
    EXPECT_EQ(events, std::vector<std::string>{"ad_impression"});

    // The division is done in float and then widened, so 10000 gives the double nearest to 0.01f,
    // about 0.0099999998, and not 0.01. An exact comparison is meant here.
    EXPECT_EQ(V1_AdmobManager::RevenueOf(10000), static_cast<double>(0.01f));
    EXPECT_NE(V1_AdmobManager::RevenueOf(10000), 0.01);

    // Nothing for a missing value or a negative amount; attribution alone while analytics is not ready.
    V1_AdmobManager::LogRevenueAdMod(std::nullopt, "Source", "source-1", "Banner Ads");
    V1_AdmobManager::LogRevenueAdMod(AdValue{-5, "USD"}, "Source", "source-1", "Banner Ads");
    FireBaseRemote::initialized = false;
    V1_AdmobManager::LogRevenueAdMod(AdValue{2000, "USD"}, "Source", "source-1", "Banner Ads");
    // The 1500000 and 2000 amounts were recorded; the missing and the negative one were not. The
    // event count stays at one because the last call ran with analytics not ready.
    EXPECT_EQ(platform.attribution->revenue().size(), 2u);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(V1_AdmobManagerTest, EveryFormatsPaidEventIsLoggedWithItsFormatAndAClickSkipsTheNextResumeAd) {
    // Scripts a show that is clicked and pays 4000 millionths; it must be set before the ad is
    // shown.
    platform.ads->SetShow(AdFormat::Interstitial, ScriptedAdShow{std::nullopt, true, true, AdValue{4000, "USD"}});
    BuildStarted();
    const auto formats = [this] {
        std::vector<std::string> out;
        for (const AdRevenueRecord& r : platform.attribution->revenue()) {
            out.push_back(r.additionalParameters.at("ad_format"));
        }
        return out;
    };
    // The banner and medium rectangle pay when they fill.
    EXPECT_EQ(formats(), (std::vector<std::string>{"Banner Ads", "MRec Ads"}));
    parts.wrapper->ShowInterstitialAd(AdPlacement::inter_back_home, nullptr, nullptr, false);
    Frames(3);
    EXPECT_EQ(formats().back(), "Interstitial Ads");
    // The click sets this flag, so coming back from the advertiser's page does not bring up a
    // resume ad.
    EXPECT_TRUE(AdsAdapter::backAppNotAdsResume);
    EXPECT_TRUE(Sent("ads_inters_click"));
    // Closed: hidden, then loading again at once.
    EXPECT_EQ(CountCalls("load interstitial"), 2);
}

}  // namespace
