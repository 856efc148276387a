/*
 * Checks how the slide player's add-ons turn height on the slope into coins and dress the slide
 * with wind, trails, cup and floatie, and how a fly-to-space landing pays its own wallet into the
 * coins. The slide tests raise a start flag on the graph and step until the state changes. A climb
 * sets the potential amount, walking and sliding carry it along, and the end of the slide pays and
 * clears it. As the add-ons are wired from inside the wallet build, the rig has to be created
 * first. The flight tests skip the flight and fire the graph's ground event by hand.
 */
#include "engine/core/Debug.h"
#include "engine/render/TrailRenderer.h"
#include "game/Addons/FloatieSlideStateAddon.h"
#include "game/Addons/S_HeightMoneyClimbAddon.h"
#include "game/Addons/SlideBodyTrailAddon.h"
#include "game/Addons/SlideReceiveAddon.h"
#include "game/Addons/Slide_FallSoundAddon.h"
#include "game/Addons/SpaceLandingReceiveAddon.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/Injectors/EggTutInjector.h"
#include "game/Injectors/S_WingsInjection.h"
#include "game/Injectors/SlideCupInjector.h"
#include "game/Injectors/Slide_AutoInjector.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/UI/AutoClimbButton.h"
#include "scenes/prefabs/FlyToSpacePlayer.h"
#include "tests/game/money/WalletScene.h"
#include "tests/game/slide/SlideRig.h"

#include <memory>

namespace {

// The order matters: a worn wing's id is its index here, so 0 is the small wing and 1 the big one.
// The wingsData text is in turn the key under which the floatie's poses are stored.
constexpr const char* kWings = R"({"m_wingShopItemData": [
    {"icon": "w0", "name": "Small", "price": 10, "adAmount": 1, "wingsData": "small", "climbSpeed": 0.1},
    {"icon": "w1", "name": "Big", "price": 20, "adAmount": 1, "wingsData": "big", "climbSpeed": 0.2}]})";

// The slide player with every add-on wired as the slide scene wires it, over the three wallets; one coin per unit
// of height, so that amounts on the rig's short slope are worth paying.
class SlideAddonsTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        // Cleared because the static pointer could still name the controller of an earlier test.
        HeightMoneyController::Instance = nullptr;
        rig = std::make_unique<SlideRig>();
        wallets = WalletScene::Build(3, [this](WalletScene& scene) { AddAddons(scene); });
        StepPhysics();
        floatie->m_wingsList = SO_WingShopData::Parse(kWings, "wings");
    }

    void AddAddons(WalletScene& scene) {
        scene.coins->m_heightPerMoney = 1.0f;
        // A large maximum keeps tiring from cutting a climb short, so the height alone decides the
        // amounts.
        rig->climb->m_maxStamina = 100.0f;
        scene.coins->gameObject().AddComponent<S_HeightMoneyClimbAddon>()->m_climbState = rig->climb;
        GameObject* payout = GameObject::Create("Payout");
        payout->AddComponent<ReceiveMoneyScript>()->m_animator = scene.coinAnimator;
        // The payout follows the slide state, so a climb that ends on the platform leaves its
        // amount waiting until a slide has ended.
        payout->AddComponent<SlideReceiveAddon>()->m_slideState = rig->slide;

        GameObject* cupObject = GameObject::Create("Cup");
        cupObject->AddComponent<BoxCollider>()->SetIsTrigger(true);
        cup = cupObject->AddComponent<CupScript>();
        cup->m_cupAnimator = scene.cupAnimator;
        cupObject->AddComponent<SlideCupInjector>()->m_slideState = rig->slide;

        GameObject& player = *rig->object;
        player.AddComponent<Slide_FallSoundAddon>()->m_fallState = rig->slide;
        trail = GameObject::Create("Hand", &player.transform())->AddComponent<TrailRenderer>();
        trail->SetEmitting(false);
        // Setup is given no renderers, so the hand's trail has to be in place before this call.
        player.AddComponent<SlideBodyTrailAddon>()->Setup();

        standing = &GameObject::Create("Standing", &player.transform())->transform();
        // The two anchors lie at different places, and a pose is stored relative to its anchor.
        // Checks therefore compare the parent and the local values and not world positions.
        standing->SetLocalPosition(Vector3(0, 1, -0.5f));
        sitting = &GameObject::Create("Sitting", &player.transform())->transform();
        floatieModel = &GameObject::Create("Floatie", standing)->transform();
        wings = player.AddComponent<WingsContainer>();
        floatie = player.AddComponent<FloatieSwapper>();
        floatie->m_standingPos = standing;
        floatie->m_sittingPos = sitting;
        floatie->m_floatie = floatieModel;
        // A pose holds position, Euler angles and scale. The two wings differ in all three, so a
        // mix-up between them shows at once.
        floatie->m_wingPoses["small"] = FloatieSwapper::Pose{Vector3(0, 0.1f, 0), Vector3(0, 90, 0), Vector3(1.2f)};
        floatie->m_wingPoses["big"] = FloatieSwapper::Pose{Vector3(0, 0.2f, 0), Vector3(0, 0, 0), Vector3(2.0f)};
        particle = GameObject::Create("Sparkles", sitting);
        // Off at the start, so an active effect during a slide was switched on by the add-on.
        particle->SetActive(false);
        pose = player.AddComponent<FloatieSlideStateAddon>();
        pose->m_slideState = rig->slide;
        pose->m_particle = particle;
    }

    void StartClimb() {
        // The flag is only a request to the graph; the state changes during the next step, so the
        // helper steps once before asserting.
        rig->graph->StartClimb = true;
        StepPhysics();
        ASSERT_TRUE(rig->In(rig->climb));
    }
    // Up the slope with the stick forward until the height is reached (or the top steps the climber off).
    void ClimbTo(float y) {
        StartClimb();
        rig->input().moveInputVector = Vector3(0, 0, 1);
        // Leaving the climb ends the loop too. A target above the top is therefore a way to climb
        // until the player steps off.
        for (int i = 0; i < 500 && rig->In(rig->climb) && rig->position().y < y; ++i) {
            StepPhysics();
        }
        // The stick is read in the frame and used from the next step: the climber stops two steps later.
        rig->input().moveInputVector = Vector3(0);
        StepPhysics(2);
    }
    void Slide() {
        rig->graph->StartSlide = true;
        StepPhysics();
        ASSERT_TRUE(rig->In(rig->slide));
    }
    void SlideToTheEnd() {
        // The cap turns a slide that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 500 && rig->In(rig->slide); ++i) {
            StepPhysics();
        }
        ASSERT_TRUE(rig->In(rig->normal));
    }
    void ExpectPose(const Transform* anchor, const Vector3& position, const Vector3& scale) const {
        EXPECT_EQ(floatieModel->parent(), anchor);
        EXPECT_NEAR(Vec3::Distance(floatieModel->localPosition(), position), 0.0f, 1e-4f);
        EXPECT_NEAR(Vec3::Distance(floatieModel->localScale(), scale), 0.0f, 1e-4f);
    }

    std::unique_ptr<SlideRig> rig;
    WalletScene wallets;
    CupScript* cup = nullptr;
    TrailRenderer* trail = nullptr;
    Transform* standing = nullptr;
    Transform* sitting = nullptr;
    Transform* floatieModel = nullptr;
    WingsContainer* wings = nullptr;
    FloatieSwapper* floatie = nullptr;
    FloatieSlideStateAddon* pose = nullptr;
    GameObject* particle = nullptr;
};

}  // namespace

TEST_F(SlideAddonsTest, ClimbingToTheTopAndSlidingPaysTheTopHeightOnceWhenTheSlideEnds) {
    // The later checks are relative to this balance, so they hold whatever the saved coins start
    // with.
    const double before = IdleGameBase_PrefData::GetCoins();
    // One unit over the top can't be reached while climbing, so the loop ends by the step onto the
    // platform.
    ClimbTo(SlideRig::kTop + 1.0f);
    ASSERT_TRUE(rig->In(rig->normal)) << "the top steps the climber off";
    // At one coin per unit the amount equals the height at which the climb ended, half a unit
    // above the top.
    const double earned = SlideRig::kTop + 0.5;
    EXPECT_NEAR(wallets.coins->m_currentPotentialMoney, earned, 1e-4);

    // Walking on the platform and sliding leave the amount as it was; the end of the slide pays it.
    StepPhysics(10);
    Slide();
    EXPECT_NEAR(wallets.coins->m_currentPotentialMoney, earned, 1e-4);
    // Compared exactly, since nothing may have been paid yet; the payout checks below need a
    // tolerance for the height's float arithmetic.
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, before);
    SlideToTheEnd();
    EXPECT_NEAR(wallets.coins->m_totalMoney, before + earned, 1e-4);
    EXPECT_NEAR(IdleGameBase_PrefData::GetCoins(), before + earned, 1e-4);
    EXPECT_EQ(wallets.coins->m_currentPotentialMoney, 0.0);

    // A second slide from the foot pays nothing more.
    Slide();
    SlideToTheEnd();
    EXPECT_NEAR(wallets.coins->m_totalMoney, before + earned, 1e-4);
}

TEST_F(SlideAddonsTest, TheSlideButtonMidClimbPaysThePlacementHeightAndAPullBackAtTheFootPaysNothing) {
    ClimbTo(5.0f);
    const Vector3 onSlope = rig->position();
    // Starting a slide moves the player to the closest point on the slide, raised by 0.2: a
    // closest height of 4.9 would pay 5.1. It has to be worked out before Slide, which changes the
    // position it starts from.
    const float placement = rig->data->GetClosestPointOnSlide(onSlope).y + 0.2f;
    Slide();
    // The placement comes before the climb's false event pushes the height.
    EXPECT_NEAR(wallets.coins->m_currentPotentialMoney, placement, 1e-4);
    SlideToTheEnd();
    EXPECT_NEAR(wallets.coins->m_totalMoney, placement, 1e-4);

    // Up a little, back down to the foot pulling back, and off the slope: 0.02 earns nothing.
    const double total = wallets.coins->m_totalMoney;
    ClimbTo(2.0f);
    rig->input().moveInputVector = Vector3(0, 0, -1);
    // Pulling back at the foot makes the climber step off the slope, which ends the loop well
    // before the cap if the exit works.
    for (int i = 0; i < 200 && rig->In(rig->climb); ++i) {
        StepPhysics();
    }
    ASSERT_TRUE(rig->In(rig->normal));
    EXPECT_EQ(wallets.coins->m_currentPotentialMoney, 0.0);
    Slide();
    SlideToTheEnd();
    // The slide that follows has a zero amount to pay, so the total must match the noted one
    // exactly.
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, total);
}

TEST_F(SlideAddonsTest, ASlideRearmsTheCupAndRunsTheWindTrailsFloatieAndEffectUntilItEnds) {
    // Disarmed first, so the check after Slide shows that starting a slide is enough to arm the
    // cup; the landing isn't needed.
    cup->EnableCollider(false);
    Slide();
    EXPECT_TRUE(cup->m_currentState);
    EXPECT_TRUE(audio->IsLooping(windClip));
    EXPECT_TRUE(trail->emitting());
    EXPECT_TRUE(particle->activeSelf());
    // No wing was assigned in this test, so the pose belongs to id 0, the small wing.
    ExpectPose(sitting, Vector3(0, 0.1f, 0), Vector3(1.2f));
    // ExpectPose leaves the rotation out, so the small wing's turn of 90 degrees is checked here.
    EXPECT_NEAR(floatieModel->localEulerAngles().y, 90.0f, 1e-3f);

    SlideToTheEnd();
    EXPECT_EQ(Played("impact"), 1);
    EXPECT_FALSE(audio->IsLooping(windClip));
    EXPECT_FALSE(trail->emitting());
    EXPECT_FALSE(particle->activeSelf());
    // Back under the standing anchor the floatie drops the wing's pose: no offset and a scale of
    // 1.
    ExpectPose(standing, Vector3(0), Vector3(1));
}

TEST_F(SlideAddonsTest, AWingChangeReseatsTheFloatieWhileSlidingAndKeepsItNeutralWhileWalking) {
    // Changing the id tells nobody, so the test makes the assignment call itself. On foot the big
    // wing's offset of 0.2 and scale of 2 must not be applied.
    wings->m_id = 1;
    pose->OnWingAssigned();
    ExpectPose(standing, Vector3(0), Vector3(1));

    Slide();
    // No assignment call is made after Slide: entering the slide looks up the worn wing, which is
    // still id 1.
    ExpectPose(sitting, Vector3(0, 0.2f, 0), Vector3(2.0f));
    wings->m_id = 0;
    pose->OnWingAssigned();
    ExpectPose(sitting, Vector3(0, 0.1f, 0), Vector3(1.2f));

    // A worn index outside the catalogue is reported and seats the floatie neutrally.
    wings->m_id = 7;
    pose->OnWingAssigned();
    ExpectPose(sitting, Vector3(0), Vector3(1));
    EXPECT_TRUE(Logged("wing 7 is not in the wing catalogue"));
}

TEST_F(SlideAddonsTest, TheInjectorsHandTheSlideStatesToTheirFeaturesAtCreation) {
    AutoClimbButton* button = nullptr;
    WingsContainer* holderWings = nullptr;
    EggTutorialObject* tutorial = nullptr;
    {
        const World::BuildScope build;
        GameObject* holder = GameObject::Create("Hooks");
        button = holder->AddComponent<AutoClimbButton>();
        holderWings = holder->AddComponent<WingsContainer>();
        tutorial = holder->AddComponent<EggTutorialObject>();
        auto* autoInjector = holder->AddComponent<Slide_AutoInjector>();
        autoInjector->m_button = button;
        autoInjector->m_autoState = rig->climb;
        holder->AddComponent<S_WingsInjection>()->m_climb = rig->climb;
        holder->AddComponent<EggTutInjector>()->m_slideState = rig->slide;
        // Nothing has been injected while the build scope is open; the assertion right after the
        // block shows that closing it does the work.
        EXPECT_FALSE(button->m_autoState);
    }
    ASSERT_TRUE(button->m_autoState && button->m_state && holderWings->m_stats && tutorial->m_state);
    button->m_autoState->SetAuto(true);
    EXPECT_TRUE(rig->climb->autoClimb());
    EXPECT_EQ(&button->m_state->OnStateChanged(), &rig->climb->OnStateChanged());
    EXPECT_EQ(&tutorial->m_state->OnStateChanged(), &rig->slide->OnStateChanged());

    // Unwired, each says what is missing and the scene goes on.
    GameObject::Create("Bare")->AddComponent<EggTutInjector>();
    EXPECT_TRUE(Logged("EggTutInjector: no egg tutorial on its object or no slide state set"));
}

namespace {

// A flight's landing, as the fly-to-space graph reports it, over the three wallets and the flight's wallet.
class SpaceLandingPayoutTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        HeightMoneyController::Instance = nullptr;
        // The player is built in the callback because the payout needs both its graph and the
        // scene's coin animator.
        wallets = WalletScene::Build(3, [this](WalletScene& scene) {
            FlyToSpacePlayerSettings settings;
            settings.rig.drive = PlayerRigDrive::Scripted;
            player = FlyToSpacePlayer::Build(settings);
            flight = GameObject::Create("Flight")->AddComponent<SpaceMoneyController>();
            // With a multiplier of 1 the amounts set by the tests are the amounts paid: 32.5 in
            // gives 32.5 out.
            flight->m_moneyMultiplier = 1;
            auto* payout = flight->gameObject().AddComponent<SpaceLandingReceiveAddon>();
            payout->m_stateIniter = player.graph;
            payout->m_spaceMoney = flight;
            payout->m_coinAnimator = scene.coinAnimator;
        });
        StepPhysics();
    }

    WalletScene wallets;
    FlyToSpacePlayer player;
    SpaceMoneyController* flight = nullptr;
};

}  // namespace

TEST_F(SpaceLandingPayoutTest, ALandingPaysTheFlightIntoTheSavedCoinsOnceAndLessThanACoinStaysPotential) {
    // Half a coin is below the one-coin minimum, so the landing neither pays nor clears it.
    flight->SetPotentialMoney(0.5);
    player.graph->OnGroundHitEvent.Invoke();
    EXPECT_EQ(wallets.coins->m_totalMoney, 0.0);
    EXPECT_EQ(flight->m_currentPotentialMoney, 0.5);

    // This replaces the waiting 0.5 and doesn't add to it: the total becomes 32.5 and not 33. The
    // fraction is paid as well, with no rounding to whole coins.
    flight->SetPotentialMoney(32.5);
    player.graph->OnGroundHitEvent.Invoke();
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, 32.5);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), 32.5);
    EXPECT_EQ(flight->m_currentPotentialMoney, 0.0);
    EXPECT_EQ(wallets.coins->m_currentPotentialMoney, 0.0) << "the coin wallet's own amount is not touched";

    // The same landing reported again finds an amount of zero, so the total stays where it was.
    player.graph->OnGroundHitEvent.Invoke();
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, 32.5);

    // An add-on without references must say so at creation, since no step follows before the log
    // is checked.
    GameObject::Create("Bare")->AddComponent<SpaceLandingReceiveAddon>();
    EXPECT_TRUE(Logged("SpaceLandingReceiveAddon: the state graph"));
}
