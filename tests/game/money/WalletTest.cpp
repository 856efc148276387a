/*
 * Exercises the wallets from earning to spending: potential money from height, payout on landing,
 * refused and accepted purchases, cup pickups, the single coin wallet and flight earnings.
 * WalletTest prepares a scripted vibration device and the data component, and CupTest adds a cup,
 * particles and the map numbers on top. Tests build a WalletScene or a lone wallet, call component
 * methods directly or advance frames, then read totals, saved values and events. Balances are
 * checked both in the wallet and in the saved data where saving matters.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/Effects/ParticleManager.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/MoneyCalculation/CoinPurchaseAddon.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"
#include "tests/game/GameFixture.h"
#include "tests/game/money/WalletScene.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

namespace {

// Tests reach the fake device through the device member, which shares ownership with the platform
// layer, so recorded vibrations can be read after the code under test has run.
class WalletTest : public GameFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the vibrator and the data
        // component are added to a world that is already prepared.
        GameFixture::SetUp();
        Platform::SetVibrator(device);
        GameObject::Create("Data")->AddComponent<DataController>();
    }
    void TearDown() override {
        Platform::Shutdown();
        GameFixture::TearDown();
    }

    // Makes three hidden notice slots, each with its own text. Three is enough for one refusal per
    // currency, and a test can read the slots in the order the refusals happened.
    UINotify& Notices() {
        UINotify* notify = GameObject::Create("Notify")->AddComponent<UINotify>();
        for (int i = 0; i < 3; ++i) {
            GameObject* notice = UI::CreateObject("Notice" + std::to_string(i));
            notice->SetActive(false);
            notify->notifies.emplace_back(notice);
            notify->txtNotifies.emplace_back(notice->AddComponent<Text>());
        }
        return *notify;
    }

    // Initialised with the fixture object, so it already exists when SetUp passes it to the
    // platform.
    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
};

TEST_F(WalletTest, HeightTurnsIntoPotentialCoins) {
    struct Case {
        float height;
        float mapMultiplier;
        double moneyMultiplier;
        double potential;
    };
    // The potential is height times map multiplier, divided by 10, times the money multiplier: 150
    // * 2 / 10 * 1.5 = 45. A height of 0.88 still earns 0, while 0.89 earns. That expected value
    // is worked out in float and then widened, because the comparison is exact and a double 0.089
    // would differ.
    const Case cases[] = {
        {0.88f, 1, 1, 0}, {0.89f, 1, 1, static_cast<double>(0.89f * 1.0f / 10.0f)}, {150, 2, 1, 30}, {150, 2, 1.5, 45},
        {150, 1, 0, 0},  // a multiplier of 0 earns nothing
    };
    WalletScene scene = WalletScene::Build();
    for (const Case& c : cases) {
        scene.coins->m_currentHeight = c.height;
        scene.coins->m_mapMultiplier = c.mapMultiplier;
        scene.coins->m_moneyMultiplier = c.moneyMultiplier;
        scene.coins->CalculatePotentialMoney();
        EXPECT_EQ(scene.coins->m_currentPotentialMoney, c.potential) << c.height;
    }
}

TEST_F(WalletTest, OnlyAChangedPotentialRaisesTheChangeEvent) {
    WalletScene scene = WalletScene::Build();
    int changes = 0;
    scene.coins->UpdateSaveMoney.AddListener([&](MoneyController*) { ++changes; });
    // The potentials are 2, 2, 2, 3 and 1, so the event fires for the first 20, for 30 and for 10,
    // and the two repeats stay silent.
    for (const float height : {20.0f, 20.0f, 20.0f, 30.0f, 10.0f}) {
        scene.coins->m_currentHeight = height;
        scene.coins->CalculatePotentialMoney();
    }
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(scene.coins->m_currentPotentialMoney, 1);  // climbing down lowers it
}

TEST_F(WalletTest, LandingPaysAtLeastOneCoinWithTheCrack) {
    WalletScene scene;
    ReceiveMoneyScript* payout = nullptr;
    PlayerGroundCrackSetter* crack = nullptr;
    // The hook receives the scene while it is being built, so the payout can be linked to the coin
    // animator before either wakes.
    scene = WalletScene::Build(2, [&](WalletScene& s) {
        GameObject* avatar = GameObject::Create("Avatar");
        avatar->transform().SetPosition(Vector3(4, 2, -3));
        crack = avatar->AddComponent<PlayerGroundCrackSetter>();
        GameObject* decal = GameObject::Create("Crack");
        crack->m_crackAnim = decal->AddComponent<TweenAnimation>(
            [](GameObject& o) { return Tweens::Scale(o.transform(), 2.0f, 0.5f); }, false);
        crack->m_particle = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
        payout = GameObject::Create("Payout")->AddComponent<ReceiveMoneyScript>();
        payout->m_animator = s.coinAnimator;
        payout->m_crackSetter = crack;
    });
    // Starting from 5 rather than 0 lets the checks below tell the amount before the payout from
    // the amount after it.
    scene.coins->AddToTotalMoney(5, true);

    // Below one whole coin a landing does nothing: the potential is kept, the total stays at 5 and
    // the device does not vibrate.
    scene.coins->SetPotentialMoney(0.9);
    payout->FallEvent();
    EXPECT_EQ(scene.coins->m_currentPotentialMoney, 0.9);
    EXPECT_EQ(scene.coins->m_totalMoney, 5);
    EXPECT_TRUE(device->vibrations().empty());

    // Exactly 1 is enough. The coin moves into the total and the saved data, the potential returns
    // to 0, and the jump label's holder is hidden.
    scene.coins->SetPotentialMoney(1);
    payout->FallEvent();
    EXPECT_EQ(scene.coins->m_totalMoney, 6);
    EXPECT_EQ(IdleGameBase_PrefData::GetCoins(), 6);
    EXPECT_EQ(scene.coins->m_currentPotentialMoney, 0);
    EXPECT_FALSE(scene.jumpHolder->activeSelf());
    EXPECT_EQ(scene.coinAnimator->m_beforeAmount, 5);
    EXPECT_EQ(scene.coinAnimator->m_afterAmount, 6);
    EXPECT_EQ(device->vibrations(), std::vector<int64_t>{50});
    // The crack and the dust are placed at the avatar's position raised by 0.1, so y goes from 2
    // to 2.1.
    EXPECT_EQ(crack->m_crackAnim->transform().position(), Vector3(4, 2.1f, -3));
    EXPECT_EQ(crack->m_particle->transform().position(), Vector3(4, 2.1f, -3));
    EXPECT_TRUE(crack->m_particle->isPlaying());
    EXPECT_TRUE(crack->m_crackAnim->IsPlaying());
}

// A price one above the balance is refused and raises the failure event, and a negative price is
// refused too, since subtracting it would add money. A price equal to the balance is accepted and
// leaves 0, which is also saved.
TEST_F(WalletTest, PurchasesBeyondTheTotalAreRefused) {
    WalletScene scene = WalletScene::Build();
    int failures = 0;
    scene.gems->OnPurchaseFailure.AddListener([&] { ++failures; });
    scene.gems->AddToTotalMoney(50, true);
    EXPECT_FALSE(scene.gems->AttemptPurchase(51));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(scene.gems->m_totalMoney, 50);
    EXPECT_FALSE(scene.gems->AttemptPurchase(-10));
    EXPECT_EQ(scene.gems->m_totalMoney, 50);
    EXPECT_TRUE(scene.gems->AttemptPurchase(50));
    EXPECT_EQ(scene.gems->m_totalMoney, 0);
    EXPECT_EQ(IdleGameBase_PrefData::GetGems(), 0);
    EXPECT_FALSE(scene.cups->AttemptPurchase(1));  // nobody listens: nothing breaks
}

TEST_F(WalletTest, RefusedPurchasesTellThePlayer) {
    UINotify& notify = Notices();
    // The addon's callback refers to this vector, so the purchase attempts have to happen while it
    // is in scope.
    std::vector<int> offers;
    WalletScene scene = WalletScene::Build(1, [&](WalletScene& s) {
        CoinPurchaseAddon* addon = GameObject::Create("Addon")->AddComponent<CoinPurchaseAddon>();
        addon->m_coin = s.coins;
        addon->m_gem = s.gems;
        addon->m_cup = s.cups;
        addon->m_openFreeOffer = [&](int offer) { offers.push_back(offer); };
    });
    scene.cups->AttemptPurchase(1);
    // A refused cup purchase shows a notice but opens no offer, unlike coins and gems.
    EXPECT_TRUE(offers.empty());
    scene.coins->AttemptPurchase(1);
    scene.gems->AttemptPurchase(1);
    EXPECT_EQ(offers, (std::vector<int>{CoinPurchaseAddon::kCoinOffer, CoinPurchaseAddon::kGemOffer}));
    // Notices fill the slots in the order of the refusals: cups, then coins, then gems.
    EXPECT_EQ(notify.txtNotifies[0]->text(), UINotify::NOT_ENOUGH_CUP);
    EXPECT_EQ(notify.txtNotifies[1]->text(), UINotify::NOT_ENOUGH_MONEY);
    EXPECT_EQ(notify.txtNotifies[2]->text(), UINotify::NOT_ENOUGH_GEM);
}

class CupTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        GameObject* particles = GameObject::Create("Particles");
        ParticleManager* manager = particles->AddComponent<ParticleManager>();
        manager->m_confetti = UI::CreateObject("Confetti")->AddComponent<UIParticleEffect>();
        // The hook stores the cup in the fixture, and the link to the cup animator is made before
        // the cup wakes.
        scene = WalletScene::Build(1, [this](WalletScene& s) {
            GameObject* object = GameObject::Create("Cup");
            object->AddComponent<BoxCollider>()->SetIsTrigger(true);
            object->AddComponent<MeshRenderer>();
            // The child stands for the visible model, so a test can check that taking the cup
            // hides child 0 as well as the cup's own renderer.
            GameObject::Create("CupModel", &object->transform());
            cup = object->AddComponent<CupScript>();
            cup->m_cupAnimator = s.cupAnimator;
        });
        // The mini game index 2 and the map number 1 set below appear in the event name
        // climb_take_cup_game_2_map_1.
        GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = 2;
        VezezIvuDido_DataController::m_currentMap = 1;
    }
    // Returns the collider of a fresh object with the given tag, ready to be passed straight to
    // OnTriggerEnter.
    Collider* Toucher(const std::string& tag) {
        GameObject* body = GameObject::Create(tag);
        body->SetTag(tag);
        return body->AddComponent<BoxCollider>();
    }

    WalletScene scene;
    CupScript* cup = nullptr;
};

TEST_F(CupTest, ThePlayerTakesTheCupOnce) {
    // The multiplier is the number of cups paid, so one touch brings the total to 3.
    cup->SetCupMultiplier(3);
    cup->OnTriggerEnter(Toucher("Player"));
    EXPECT_EQ(scene.cups->m_totalMoney, 3);
    EXPECT_EQ(IdleGameBase_PrefData::GetCups(), 3);
    EXPECT_EQ(events, std::vector<std::string>{"climb_take_cup_game_2_map_1"});
    EXPECT_TRUE(ParticleManager::Instance->m_confetti->isPlaying());
    EXPECT_FALSE(cup->m_selfCollider->enabled());
    EXPECT_FALSE(cup->m_renderer->enabled());
    EXPECT_FALSE(cup->transform().GetChild(0)->gameObject().activeSelf());

    // The touch is delivered by hand, not by physics, so the disabled collider cannot block it.
    // The total staying at 3 shows that the cup itself refuses a second taking.
    cup->OnTriggerEnter(Toucher("Player"));
    EXPECT_EQ(scene.cups->m_totalMoney, 3);

    // Enabling brings back the collider, the renderer and the child model together.
    cup->EnableCollider(true);
    EXPECT_TRUE(cup->m_selfCollider->enabled());
    EXPECT_TRUE(cup->m_renderer->enabled());
    EXPECT_TRUE(cup->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(CupTest, OnlyThePlayerPicksUpACup) {
    for (const char* tag : {"Untagged", "Bot", "Kill"}) {
        cup->OnTriggerEnter(Toucher(tag));
    }
    // A null collider has to be ignored like a wrong tag, leaving the cup available and no event
    // sent.
    cup->OnTriggerEnter(nullptr);
    EXPECT_EQ(scene.cups->m_totalMoney, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(cup->m_currentState);
}

TEST_F(WalletTest, ASecondCoinWalletRemovesItself) {
    HeightMoneyController* first = GameObject::Create("First")->AddComponent<HeightMoneyController>();
    // Held through a Ref because it turns false once its object is destroyed; a raw pointer would
    // be left dangling.
    const Ref<HeightMoneyController> second = GameObject::Create("Second")->AddComponent<HeightMoneyController>();
    Step();
    EXPECT_EQ(HeightMoneyController::Instance.get(), first);
    EXPECT_FALSE(second);
    // Once the first wallet is gone the instance slot is free again, so the third one can take it
    // as soon as it is added.
    Destroy(&first->gameObject());
    Step();
    HeightMoneyController* third = GameObject::Create("Third")->AddComponent<HeightMoneyController>();
    EXPECT_EQ(HeightMoneyController::Instance.get(), third);
}

TEST_F(WalletTest, FlightEarningsFollowTheHighestPoint) {
    GameObject* launch = GameObject::Create("Launch");
    SpaceMoneyController* wallet = GameObject::Create("Space")->AddComponent<SpaceMoneyController>();
    wallet->m_spaceJumpObject = launch;
    wallet->m_moneyMultiplier = 2;
    launch->transform().SetPosition(Vector3(0, 50, 0));
    Frames(3, 0.02);
    EXPECT_EQ(wallet->m_currentPotentialMoney, 0);  // not flying
    wallet->OnLaunchStateChanged(true);
    // Heights go up to 80 and back to 60, and the result stays at the peak: 80 / 10 * 2 = 16. The
    // earlier 50 does not count because the flight had not started.
    for (const float y : {30.0f, 80.0f, 60.0f}) {
        launch->transform().SetPosition(Vector3(0, y, 0));
        Frames(1, 0.02);
    }
    EXPECT_EQ(wallet->m_currentPotentialMoney, 16);
    // After the flight ends, a height of 500 changes nothing and the earned 16 is kept. The next
    // launch resets the cached height to -1 and the base money to 0.
    wallet->OnLaunchStateChanged(false);
    launch->transform().SetPosition(Vector3(0, 500, 0));
    Frames(2, 0.02);
    EXPECT_EQ(wallet->m_currentPotentialMoney, 16);
    wallet->OnLaunchStateChanged(true);
    EXPECT_EQ(wallet->m_cachedY, -1);
    EXPECT_EQ(wallet->m_cachedBaseMoney, 0);
}

}  // namespace
