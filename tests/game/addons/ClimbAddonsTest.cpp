/*
 * Takes the climb-and-jump player through climbing, jumping, falling and landing, and checks how
 * the add-ons around it react. While climbing, the height becomes a potential amount in the coin
 * wallet; a landing moves that amount into the total and the saved coins, and sounds, trails and
 * the cup follow the fall. The rig must exist before the wallets are built, because the wallet
 * build calls back to wire the add-ons to its states. JumpOff expects a climb in progress and
 * FallFast a body already in the air, so a test calls ClimbTo, JumpOff and FallFast in that order.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/Addons/BodyTrailAddon.h"
#include "game/Addons/CAJ_FallSoundAddon.h"
#include "game/Addons/CAJ_HeightMoneyClimbAddon.h"
#include "game/Addons/ClimbFallReceiveAddon.h"
#include "game/Addons/FootstepSoundsAddon.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Injectors/CAJ_AutoInjector.h"
#include "game/Injectors/CAJ_EggTutInjector.h"
#include "game/Injectors/CAJ_WingsInjection.h"
#include "game/Injectors/CupInjector.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/UI/AutoClimbButton.h"
#include "tests/game/money/WalletScene.h"
#include "tests/game/states/ClimbRig.h"

#include <memory>

namespace {

// The player with every add-on wired as the climb-and-jump scene wires it, over the three wallets.
class ClimbAddonsTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        // The pointer is static and outlives a test, so it is cleared before new wallets are
        // built.
        HeightMoneyController::Instance = nullptr;
        // Centred at -0.5 with a height of 1, the box has its top at y = 0, so a player's y is
        // also the height above ground.
        ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 0);
        truss = MakeTruss(Vector3(0, 50, 1), Vector3(1, 100, 1));
        rig = std::make_unique<ClimbRig>();
        // AddAddons runs inside Build, before the result is assigned to wallets, so it must use
        // the scene it is given and not the member.
        wallets = WalletScene::Build(3, [this](WalletScene& scene) { AddAddons(scene); });
        // Added after the build, so changes made while the wallets are set up aren't counted.
        wallets.coins->UpdateSaveMoney.AddListener([this](MoneyController*) { ++coinChanges; });
        StepPhysics();
    }

    void AddAddons(WalletScene& scene) {
        height = scene.coins->gameObject().AddComponent<CAJ_HeightMoneyClimbAddon>();
        height->m_climbState = rig->climb;

        GameObject* payout = GameObject::Create("Payout");
        payout->AddComponent<ReceiveMoneyScript>()->m_animator = scene.coinAnimator;
        // The payout hangs on the whole graph and not on the fall state, so a landing from a plain
        // jump pays too. The cup and the fall sound below hang on the fall state and stay out of
        // such a landing.
        payout->AddComponent<ClimbFallReceiveAddon>()->m_stateIniter = rig->graph;

        GameObject* cupObject = GameObject::Create("Cup");
        cupObject->AddComponent<BoxCollider>()->SetIsTrigger(true);
        cup = cupObject->AddComponent<CupScript>();
        cup->m_cupAnimator = scene.cupAnimator;
        cupObject->AddComponent<CupInjector>()->m_fallState = rig->fall;

        rig->object->AddComponent<CAJ_FallSoundAddon>()->m_fallState = rig->fall;
        footsteps = rig->object->AddComponent<FootstepSoundsAddon>();
        footsteps->m_motor = rig->motor;
        footsteps->m_movement = rig->normal;
        trail = rig->object->AddComponent<TrailRenderer>();
        // Emission starts off, so a trail seen emitting later was switched on by the fall.
        trail->SetEmitting(false);
        // This renderer sits on a child, so the body trails have to cover the player's children as
        // well as the player.
        GameObject* secondHolder = GameObject::Create("Trail", &rig->object->transform());
        secondTrail = secondHolder->AddComponent<TrailRenderer>();
        bodyTrails = rig->object->AddComponent<BodyTrailAddon>();
        // No field hands the renderers over, so Setup comes after both have been added.
        bodyTrails->Setup();
    }

    // Up the truss with the stick forward until the height is reached.
    void ClimbTo(float y) {
        rig->Stand();
        rig->input().moveInputVector = Vector3(0, 0, 1);
        // The truss stands at z = 1, in front of the player; its near face points back, against
        // the forward stick.
        rig->Hit(truss, Vec3::back);
        StepPhysics();
        ASSERT_TRUE(rig->In(rig->climb));
        rig->Fly();
        // The step cap keeps a stuck climb from hanging the run. Reaching the cap isn't reported
        // here, so callers check the height or the amount themselves.
        for (int i = 0; i < 2000 && rig->motor->TransientPosition.y < y; ++i) {
            StepPhysics();
        }
    }
    void JumpOff() {
        rig->input().moveInputVector = Vector3(0.0f);
        rig->input().JumpDown = true;
        StepPhysics(2);
        ASSERT_TRUE(rig->In(rig->jump));
    }
    // Falling faster than the threshold: the jump hands over to walking in mid-air, then the fast fall.
    void FallFast() {
        rig->motor->BaseVelocity = Vector3(0, -30, 0);
        // Two state changes are needed, jump to walking and walking to fall, so up to ten steps
        // are allowed and the state is asserted afterwards.
        for (int i = 0; i < 10 && !rig->In(rig->fall); ++i) {
            StepPhysics();
        }
        ASSERT_TRUE(rig->In(rig->fall));
    }
    double Potential() const { return wallets.coins->m_currentPotentialMoney; }

    BoxCollider* ground = nullptr;
    BoxCollider* truss = nullptr;
    std::unique_ptr<ClimbRig> rig;
    WalletScene wallets;
    CAJ_HeightMoneyClimbAddon* height = nullptr;
    CupScript* cup = nullptr;
    FootstepSoundsAddon* footsteps = nullptr;
    TrailRenderer* trail = nullptr;
    TrailRenderer* secondTrail = nullptr;
    BodyTrailAddon* bodyTrails = nullptr;
    int coinChanges = 0;
};

}  // namespace

TEST_F(ClimbAddonsTest, ThePotentialAmountFollowsTheClimbHeightUpAndDownAndStopsWhenTheClimbEnds) {
    StepPhysics(5);
    EXPECT_EQ(coinChanges, 0) << "nothing is pushed before the first climb";

    ClimbTo(30.0f);
    const float top = rig->motor->TransientPosition.y;
    EXPECT_FLOAT_EQ(wallets.coins->m_currentHeight, top);
    // Ten units of height make one coin: a top of 30 gives 3.0. The tolerance absorbs the float
    // height being compared as a double.
    EXPECT_NEAR(Potential(), top / 10.0, 1e-4);

    // Hanging still recomputes nothing: no save event, no label update.
    rig->input().moveInputVector = Vector3(0.0f);
    // One step lets the released stick take effect; the count noted after it is the baseline for a
    // climber that really hangs still.
    StepPhysics();
    const int still = coinChanges;
    StepPhysics(5);
    EXPECT_EQ(coinChanges, still);

    // Climbing down lowers the amount, to nothing below the lowest paying height.
    rig->input().moveInputVector = Vector3(0, 0, -1);
    for (int i = 0; i < 500 && rig->motor->TransientPosition.y > 0.5f; ++i) {
        StepPhysics();
    }
    EXPECT_LT(rig->motor->TransientPosition.y, HeightMoneyController::kLowestPayingHeight);
    // Exactly zero, not a small remainder: at ten units a coin, a height of 0.4 would otherwise
    // still show 0.04.
    EXPECT_EQ(Potential(), 0.0);

    // The climb's end pushes the height once more; the jump and the fall then leave the amount as it is.
    rig->input().moveInputVector = Vector3(0, 0, 1);
    for (int i = 0; i < 2000 && rig->motor->TransientPosition.y < 20.0f; ++i) {
        StepPhysics();
    }
    JumpOff();
    EXPECT_FALSE(height->m_isClimbing);
    EXPECT_FLOAT_EQ(height->m_currentHeight, rig->motor->TransientPosition.y);
    const double atJump = Potential();
    // The body keeps moving through these steps, so an unchanged amount shows that the height is
    // no longer followed.
    StepPhysics(10);
    EXPECT_EQ(Potential(), atJump);
}

TEST_F(ClimbAddonsTest, AFallLandingReportedTwicePaysAndSavesOnceWithTwoImpactsAndRearmsTheCup) {
    ClimbTo(40.0f);
    // The cup is disarmed first, so finding it armed after the landing proves the fall did it.
    cup->EnableCollider(false);
    JumpOff();
    const double earned = Potential();
    // A height of 40 is worth about 4 coins, enough for the checks below to tell one payout from
    // none or two.
    ASSERT_GT(earned, 1.0);
    FallFast();
    EXPECT_TRUE(audio->IsLooping(windClip));
    EXPECT_TRUE(trail->emitting());
    EXPECT_TRUE(secondTrail->emitting());

    // Two physics steps report ground before the frame's transition test.
    rig->Land(ground);
    // One frame lasting two physics steps fits both ground reports in before the state can change.
    // Each report plays an impact, but the amount must be paid only once.
    Frames(1, 2 * kStep);
    ASSERT_TRUE(rig->In(rig->normal));
    EXPECT_EQ(Played("impact"), 2);
    EXPECT_FALSE(audio->IsLooping(windClip));
    EXPECT_FALSE(trail->emitting());
    EXPECT_FALSE(secondTrail->emitting());
    EXPECT_TRUE(cup->m_currentState);
    // The extra steps give a second payout time to show up before the total is compared.
    StepPhysics(10);
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, earned);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), earned);
    EXPECT_EQ(Potential(), 0.0);
}

TEST_F(ClimbAddonsTest, AJumpOffThatLandsPaysOnceWithoutFallSoundsTrailsOrCup) {
    ClimbTo(25.0f);
    cup->EnableCollider(false);
    JumpOff();
    const double earned = Potential();
    ASSERT_GT(earned, 1.0);
    // The jump is left at its own speed for three steps, so the player lands without ever entering
    // the fast fall.
    StepPhysics(3);
    rig->Land(ground);
    StepPhysics(10);
    ASSERT_TRUE(rig->In(rig->normal));
    EXPECT_DOUBLE_EQ(wallets.coins->m_totalMoney, earned);
    EXPECT_EQ(Played("impact"), 0);
    EXPECT_EQ(Played("wind"), 0);
    EXPECT_FALSE(trail->emitting());
    // The cup stays disarmed: the landing pays, but only the fall state rearms it.
    EXPECT_FALSE(cup->m_currentState);
}

TEST_F(ClimbAddonsTest, TheFootstepLoopFollowsWalkingOnStableGroundAndAWalkingJumpPlaysTheJumpSound) {
    rig->Stand();
    // Without gravity the body keeps its height while it has no ground, so only the ground report
    // changes between the checks.
    rig->normal->Gravity = Vec3::zero;
    rig->motor->BaseVelocity = Vector3(3, 0, 0);
    rig->input().moveInputVector = Vector3(1, 0, 0);
    StepPhysics(3);
    EXPECT_TRUE(footsteps->m_currentState);
    EXPECT_TRUE(audio->IsLooping(footstepClip));

    // Off a ledge: the loop stops in the first frame without stable ground, and starts again on landing.
    rig->Fly();
    StepPhysics();
    EXPECT_FALSE(audio->IsLooping(footstepClip));
    rig->Stand();
    StepPhysics(2);
    EXPECT_TRUE(audio->IsLooping(footstepClip));

    rig->normal->OnJumpPerformed.Invoke();
    EXPECT_EQ(Played("jump"), 1);
}

TEST_F(ClimbAddonsTest, TheInjectorsHandTheStatesToTheirFeaturesAtCreation) {
    AutoClimbButton* button = nullptr;
    WingsContainer* wings = nullptr;
    EggTutorialObject* tutorial = nullptr;
    {
        const World::BuildScope build;
        GameObject* holder = GameObject::Create("Hooks");
        button = holder->AddComponent<AutoClimbButton>();
        wings = holder->AddComponent<WingsContainer>();
        tutorial = holder->AddComponent<EggTutorialObject>();
        auto* autoInjector = holder->AddComponent<CAJ_AutoInjector>();
        autoInjector->m_button = button;
        autoInjector->m_autoState = rig->climb;
        // This injector and the next are given no target, only a state, so they have to find the
        // wings container and the tutorial on their own object.
        holder->AddComponent<CAJ_WingsInjection>()->m_climb = rig->climb;
        holder->AddComponent<CAJ_EggTutInjector>()->m_slideState = rig->fall;
        // Still empty although all references are set: the injectors act when the build scope
        // closes. That is what allows the fields to be filled in after AddComponent.
        EXPECT_FALSE(button->m_autoState);
    }
    ASSERT_TRUE(button->m_autoState && button->m_state && wings->m_stats && tutorial->m_state);

    // Through the handed interfaces the features reach the very states.
    button->m_autoState->SetAuto(true);
    EXPECT_TRUE(rig->climb->autoClimb());
    wings->m_stats->SetSpeed(5.0f);
    // A call with 5 leaves the climb speed at 15, so the value is combined with the state's own
    // speed and not stored as it is.
    EXPECT_FLOAT_EQ(rig->climb->m_climbSpeed, 15.0f);
    // Comparing the addresses of the events proves that the feature reaches this very state and
    // not another one of the same type.
    EXPECT_EQ(&button->m_state->OnStateChanged(), &rig->climb->OnStateChanged());
    EXPECT_EQ(&tutorial->m_state->OnStateChanged(), &rig->fall->OnStateChanged());

    // A state that is gone reads as empty, never as a dangling interface.
    Destroy(rig->object);
    StepPhysics();
    EXPECT_FALSE(button->m_autoState);
    EXPECT_FALSE(tutorial->m_state);
}

TEST_F(ClimbAddonsTest, AnInjectorOrAddOnWithoutItsReferencesLogsTheAuthoringErrorInsteadOfCrashing) {
    {
        const World::BuildScope build;
        GameObject* holder = GameObject::Create("Unwired");
        holder->AddComponent<CAJ_AutoInjector>();
        holder->AddComponent<CAJ_WingsInjection>();
        holder->AddComponent<CupInjector>();
        holder->AddComponent<CAJ_HeightMoneyClimbAddon>();
        holder->AddComponent<ClimbFallReceiveAddon>();
    }
    // Two steps also run the per-step code of the unwired components, so the missing references
    // are met there as well as at creation.
    StepPhysics(2);
    for (const char* name : {"CAJ_AutoInjector", "CAJ_WingsInjection", "CupInjector", "CAJ_HeightMoneyClimbAddon",
                             "ClimbFallReceiveAddon"}) {
        // Only the component name is looked for, so the rest of the message can change freely;
        // streaming the name shows which one stayed silent.
        EXPECT_TRUE(Logged(name)) << name;
    }
}
