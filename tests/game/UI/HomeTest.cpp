/*
 * Drives the home screen through a fixture-controlled device, clock and ads adapter, and checks
 * version comparison, the two blocking popups, the minigame list and the way back to the menu.
 * SetUp publishes a seven-record registry through a DataController, and BuildHome wires the
 * controller, popups and list in code. The tests then change shared static state, such as
 * InitGame::LoadComplete or the PrefData switches, advance time with Step or Run, and read the
 * popups, the time scale and the active scene.
 */
#include "game/UI/HomeUIController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/GameManager.h"
#include "game/UI/AppVersion.h"
#include "game/UI/ForceUpdatePopup.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/NoInternetPopup.h"
#include "game/UI/UIHome.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/services/ServicesFixture.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

class HomeTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        SceneManager::SetBuildList({{"MainMenu", [] {}}, {"Tower", [] {}}});
        registry = std::make_shared<SO_MiniGameData>();
        // Record 1 names a scene that is not in the build list and record 6 has its last flag set,
        // which gives the list test two separate reasons for a locked entry. The other five point
        // at "Tower", which can be loaded.
        for (int i = 0; i < 7; ++i) {
            registry->miniGameList.push_back(
                {"Game " + std::to_string(i), i == 1 ? "Missing" : "Tower", "", 0, i == 6});
        }
        GameObject::Create("Data")->AddComponent<DataController>()->m_minigames = registry;
    }
    void TearDown() override {
        // Instance is static and would outlive the test, so it is cleared before the base fixture
        // tears down and the next BuildHome does not meet a leftover controller.
        HomeUIController::Instance = nullptr;
        ServicesFixture::TearDown();
    }
    template <typename Popup>
    Popup* MakePopup(const std::string& name) {
        GameObject* object = UI::CreateObject(name);
        // Made inactive before the component is added, so the popup has its body assigned before
        // its object is first activated.
        object->SetActive(false);
        auto* popup = object->AddComponent<Popup>();
        popup->main = UI::CreateObject("Body", &object->transform())->AddComponent<CanvasGroup>();
        return popup;
    }
    HomeUIController& BuildHome() {
        // The scope lasts until the function returns, so the popups, the list and the entry
        // factory are all assigned before the build is over.
        World::BuildScope scope;
        GameObject* root = UI::CreateCanvas("Home");
        auto* home = root->AddComponent<HomeUIController>();
        home->noInternetPopup = MakePopup<NoInternetPopup>("Offline");
        home->forceUpdatePopup = MakePopup<ForceUpdatePopup>("Update");
        GameObject* panel = UI::CreateObject("UIHome", &root->transform());
        auto* list = panel->AddComponent<UIHome>();
        list->miniGameParent = &panel->transform();
        list->miniGameButton = [](Transform* parent) {
            GameObject* entry = UI::CreateObject("Entry", parent);
            GameObject* holder = UI::CreateObject("Holder", &entry->transform());
            GameObject* row = UI::CreateObject("Row", &holder->transform());
            auto* button = entry->AddComponent<MiniGameButton>();
            button->mostPlayer = UI::CreateObject("Most", &row->transform());
            button->newGame = UI::CreateObject("New", &row->transform());
            button->comingSoon = UI::CreateObject("Soon", &entry->transform());
            // The badges start switched off, so a badge that a test finds active was turned on by
            // the list and not left over from the factory.
            for (const Ref<GameObject>& badge : {button->mostPlayer, button->newGame, button->comingSoon}) {
                badge->SetActive(false);
            }
            button->countOnlineText = UI::CreateObject("Online", &entry->transform())->AddComponent<Text>();
            return entry;
        };
        home->uiHome = list;
        return *home;
    }

    std::shared_ptr<SO_MiniGameData> registry;
};

TEST(AppVersionTest, DottedVersionsCompareAsWholeNumbersPartByPart) {
    struct Case {
        const char* app;
        const char* minimum;
        bool older;
    };
    // Parts compare as numbers: 10 is above 9, so "1.10" is not older than "1.9", although a text
    // comparison would say it is. A missing part does not make a version older ("1.0" against
    // "1.0.0"), and surrounding spaces are ignored. Text that is empty, not a number, negative,
    // too large or has an empty part on either side gives false, so bad remote data cannot force
    // an update.
    const Case cases[] = {
        {"1.2", "1.3", true},     {"1.10", "1.9", false},  {"1.9", "1.10", true},
        {"1.0.3", "1.0.4", true}, {"1.0.3", "1.0", false}, {"1.0", "1.0.0", false},
        {" 2 ", "1.9.9", false},  {"1.0", "", false},      {"1.0", "abc", false},
        {"1..2", "9", false},     {"1.0", "-1", false},    {"1.0", "99999999999999999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.minimum);
        EXPECT_EQ(AppVersion::IsOlder(c.app, c.minimum), c.older);
    }
}

TEST_F(HomeTest, TheForcedUpdateShowsOnlyForAnOlderVersionOnceStartUpIsComplete) {
    struct Case {
        const char* app;
        const char* minimum;
        bool checkOn;
        bool shows;
    };
    // The third case repeats the versions of the first with the switch off, so only the switch can
    // account for the different result.
    const Case cases[] = {{"1.2", "1.3", true, true},
                          {"1.10", "1.9", true, false},
                          {"1.2", "1.3", false, false},
                          {"1.0.3", "1.0.4", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.minimum);
        // The test framework has already run SetUp once, so each case first undoes the previous
        // state and then starts afresh. The last case is torn down by the framework.
        TearDown();
        SetUp();
        Application::SetIdentity(c.app, "com.skytruss.test", "skytruss");
        PrefData::app_update_min_version = c.minimum;
        PrefData::app_update_on_off = c.checkOn;
        HomeUIController& home = BuildHome();
        // A whole second passes without the popup, so it is the LoadComplete flag and not elapsed
        // time that lets it appear within the next 0.2 seconds.
        Run(1.0);
        EXPECT_FALSE(home.forceUpdatePopup->isShow);
        InitGame::LoadComplete = true;
        Run(0.2);
        EXPECT_EQ(home.forceUpdatePopup->isShow, c.shows);
        EXPECT_EQ(Time::timeScale(), c.shows ? 0.0f : 1.0f);
    }
}

TEST_F(HomeTest, TheNoInternetPopupHidesOncePerShowingAndLeavesTimeStoppedBehindTheForcedUpdate) {
    InitGame::LoadComplete = true;
    platform.device->SetReachability(NetworkReachability::NotReachable);
    HomeUIController& home = BuildHome();
    Step();
    NoInternetPopup& offline = *home.noInternetPopup;
    EXPECT_TRUE(offline.isShow);  // in the first frame
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Back online: gone half a second of real time later, with game time stopped meanwhile.
    platform.device->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // 0.3 seconds is short of the half-second fade, so the object must still be active.
    Run(0.3);
    EXPECT_TRUE(offline.gameObject().activeSelf());
    // Lost again within the fade: shown again, and the earlier hide does not take it down.
    platform.device->SetReachability(NetworkReachability::NotReachable);
    // The first hide was due 0.5 seconds after the return of the network. By now 0.8 seconds have
    // passed, so an earlier hide that had not been cancelled would have closed the popup.
    Run(0.5);
    EXPECT_TRUE(offline.isShow);
    EXPECT_TRUE(offline.gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    platform.device->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Run(0.6);
    EXPECT_FALSE(offline.gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // With the forced update up, the network's return leaves game time stopped.
    home.forceUpdatePopup->Show();
    platform.device->SetReachability(NetworkReachability::NotReachable);
    Run(0.2);
    platform.device->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Run(1.0);
    EXPECT_FALSE(offline.gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(HomeTest, TheSwitchStoredOffKeepsThePopupAway) {
    PrefData::on_off_no_internet = false;
    InitGame::LoadComplete = true;
    platform.device->SetReachability(NetworkReachability::NotReachable);
    HomeUIController& home = BuildHome();
    Run(1.0);
    EXPECT_FALSE(home.noInternetPopup->isShow);
    // The request to the device works even though the popup has never been shown.
    home.noInternetPopup->OpenWifi();
    EXPECT_EQ(platform.device->wifiSettingsRequests(), 1);
}

TEST_F(HomeTest, TheListShowsBadgesAndComingSoonAndStartsOnlyWhatIsInTheBuild) {
    // The clock is pinned before the list is built, so what the entries take from it does not
    // depend on when the test runs.
    now = DateTime::FromParts(2026, 3, 10, 21, 30, 0);
    HomeUIController& home = BuildHome();
    GameManager* manager = GameObject::Create("Game")->AddComponent<GameManager>();
    Step();
    const auto& entries = home.uiHome->miniGameButtons;
    // Stops here on a wrong count, because the lines below index the entries directly.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_TRUE(entries[0]->mostPlayer->activeSelf());
    EXPECT_FALSE(entries[3]->mostPlayer->activeSelf());
    EXPECT_TRUE(entries[3]->newGame->activeSelf());
    EXPECT_FALSE(entries[5]->newGame->activeSelf());
    // The two ranges do not overlap: entry 2 must fall in the high one and entry 5 in the low one,
    // so a figure drawn from the wrong range fails.
    EXPECT_GE(entries[2]->playersOnline(), 6000);
    EXPECT_LE(entries[2]->playersOnline(), 9998);
    EXPECT_GE(entries[5]->playersOnline(), 1000);
    EXPECT_LE(entries[5]->playersOnline(), 4998);
    for (int locked : {1, 6}) {  // a scene missing from the build, and a locked record
        EXPECT_TRUE(entries[locked]->isLocked);
        EXPECT_TRUE(entries[locked]->comingSoon->activeSelf());
        EXPECT_EQ(entries[locked]->playersOnline(), 0);
    }
    EXPECT_TRUE(Logged("'Missing', which is not in this build", LogLevel::Warning));
    entries[1]->PlayMiniGame();
    // Five seconds leave room for a delayed start, so an index still at -1 means the locked entry
    // ignored the call.
    Run(5.0);
    EXPECT_EQ(manager->miniGameIndex, -1);

    // Without a loading panel the entry's action runs at once.
    IdleGameBase_PrefData::m_currentMinigame = 2;
    entries[0]->PlayMiniGame();
    EXPECT_FALSE(home.uiHome->gameObject().activeSelf());
    // Read before the run below, since this manager's object is not marked to survive a scene
    // load.
    EXPECT_EQ(manager->miniGameIndex, 0);
    EXPECT_EQ(IdleGameBase_PrefData::m_currentMinigame, 0);
    Run(2.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Tower");
}

TEST_F(HomeTest, BackToMenuOffersTheInterstitialOnlyWhenTheRatingPromptDidNotShow) {
    GameObject* root = GameObject::Create("Game");
    // The manager and the ads adapter are read after scene changes, so their object has to survive
    // them.
    DontDestroyOnLoad(root);
    GameManager* manager = root->AddComponent<GameManager>();
    auto* ads = root->AddComponent<ScriptedAdsAdapter>();
    manager->PlayMiniGame("Tower", 2);
    // Set to false by hand so that the true expected after BackToMenu can only come from that
    // call.
    manager->_startGame = false;
    Run(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "");  // held for at least a second
    Run(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Tower");
    manager->BackToMenu();  // no rating prompt in this scene
    EXPECT_EQ(manager->miniGameIndex, -1);
    EXPECT_TRUE(manager->_startGame);
    // Going back clears the manager's index to -1 but keeps the stored minigame at 2.
    EXPECT_EQ(IdleGameBase_PrefData::m_currentMinigame, 2);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    // The request carries the cleared index, -1, and not the 2 of the minigame just left.
    EXPECT_EQ(ads->interstitials[0].level, -1);
    EXPECT_EQ(ads->interstitials[0].placement, AdsAdapter::where::inter_back_home);
    EXPECT_EQ(ads->bannerShows, 1);
    Run(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

}  // namespace
