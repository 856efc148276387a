// The climb-and-jump bot on the stepped clock: its whole round, its fall, its speeds and a reset in each state.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "game/World/SphereVisualizer.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace {

// Takes a climbing bot through wander, climb, fall and rest on a stepped clock, and checks its
// position, flags, animator and speeds on the way. SetUp builds a tall truss, a raised wander area
// and a bot with a trigger sphere. Touch() turns a wandering bot into a climbing one by putting a
// wall on that trigger, and RunUntil then steps until a state is reached or the time is up. Most
// tests open a round with ResetBot; the fall test sets the falling flag itself.
class ClimbBotTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Random::InitState(7);
        // Components wake when this scope closes, so the bot sees its animator, zone and truss
        // already assigned.
        const World::BuildScope scope;
        GameObject* tower = GameObject::Create("Truss");
        tower->transform().SetPosition({0.0f, 1085.0f, 10.0f});
        truss = tower->AddComponent<BoxCollider>();
        // Centred at height 1085 and 2170 tall, the truss spans 0 to 2170. Its depth of 4 around z
        // = 10 puts the near face at z = 8, the figure the climb checks use.
        truss->SetSize({4.0f, 2170.0f, 4.0f});

        GameObject* zone = GameObject::Create("Area");
        // Raised, so a wander that followed the target's height would show.
        zone->transform().SetPosition({0.0f, 50.0f, -10.0f});
        area = zone->AddComponent<SphereVisualizer>();
        area->Radius = 3.0f;

        GameObject* object = GameObject::Create("Bot");
        object->transform().SetPosition({0.0f, 0.0f, -10.0f});
        animator = object->AddComponent<Animator>();
        auto* trigger = object->AddComponent<SphereCollider>();
        trigger->SetCenter({0.0f, 1.2f, 0.0f});
        trigger->SetRadius(0.7f);
        trigger->SetIsTrigger(true);
        self = trigger;
        bot = object->AddComponent<VezezIvuDidoAI>();
        bot->m_anim = animator;
        bot->m_wanderZone = area;
        bot->m_trussCollider = truss;
        bot->m_moveSpeed = 4.0f;
        bot->m_gravity = 20.0f;
    }

    // Something walks into the bot: a wall put where its trigger is.
    void Touch() {
        GameObject* wall = GameObject::Create("Wall");
        // The offset repeats the trigger's centre from SetUp; if one changes, the other must too,
        // or the wall may miss the sphere.
        wall->transform().SetPosition(bot->m_pos + Vector3(0.0f, 1.2f, 0.0f));
        wall->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f));
        // Long enough for a physics step to see the contact.
        Step(0.03);
        // The wall must go, or it would still be there to touch the trigger when the bot wanders
        // again.
        Destroy(wall);
    }

    BoxCollider* truss = nullptr;
    SphereVisualizer* area = nullptr;
    Animator* animator = nullptr;
    Collider* self = nullptr;
    VezezIvuDidoAI* bot = nullptr;
};

class ClimbBotCycleTest : public ClimbBotTest, public ::testing::WithParamInterface<double> {};

TEST_P(ClimbBotCycleTest, WandersClimbsToTheTopFallsRestsAndWandersAgain) {
    const double dt = GetParam();
    Step();
    bot->ResetBot();
    EXPECT_TRUE(bot->m_isWandering);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    // The walk ignores height, however high the area's centre.
    for (int i = 0; i < 120; ++i) {
        // These 120 steps cover 2 seconds at the fine step and 24 at the coarse one.
        Step(dt);
        EXPECT_FLOAT_EQ(bot->m_currentVelocity.y, 0.0f);
    }
    // Ten times the base climb speed of 10 gives 100, so 2170 units take about 21.7 seconds and
    // fit the 30 second limit below.
    bot->SetCurrentGlobalMultiplier(10.0f);
    Touch();
    EXPECT_FALSE(bot->m_isWandering);
    EXPECT_FALSE(self->enabled());
    EXPECT_TRUE(animator->GetBool("IsClimbing"));
    EXPECT_FALSE(animator->GetBool("Grounded"));
    // Half a unit in front of the truss's near face, facing it.
    EXPECT_NEAR(bot->m_pos.z, 8.0f - 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(bot->m_rotDir.z, 1.0f);
    EXPECT_FLOAT_EQ(bot->m_currentVelocity.y, 100.0f);

    ASSERT_TRUE(RunUntil([&] { return bot->m_isFalling; }, 30.0, dt));
    EXPECT_FALSE(animator->GetBool("IsClimbing"));
    EXPECT_TRUE(animator->GetBool("IsFallingFast"));
    // One unit back from where it climbed.
    EXPECT_NEAR(bot->m_pos.z, 8.0f - 1.5f, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !bot->m_isFalling; }, 60.0, dt));
    EXPECT_EQ(bot->m_pos.y, 0.0f);
    // One more step gives the animator time to pick up the landing before its flags are read.
    Step(dt);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FALSE(animator->GetBool("IsFallingFast"));
    EXPECT_FALSE(self->enabled());

    // The rest lasts up to a second. State changes only show at step boundaries, hence the two
    // extra frames of allowance.
    ASSERT_TRUE(RunUntil([&] { return bot->m_isWandering; }, 1.0 + 2 * dt, dt));
    EXPECT_TRUE(self->enabled());
    EXPECT_FALSE(bot->isClimbing());
}

// At 0.2 seconds a climb at speed 100 covers 20 units a frame, so the top and the ground are
// overshot unless the bot clamps to them.
INSTANTIATE_TEST_SUITE_P(FrameSteps, ClimbBotCycleTest, ::testing::Values(1.0 / 60.0, 0.2));

TEST_F(ClimbBotTest, AClimbAtTheBaseSpeedTakes217SecondsAndEndsAtTheTopHowEverFastTheBotWalks) {
    Step();
    bot->ResetBot();
    // A walking speed whose multiples pass the top: the climb still ends there.
    bot->m_moveSpeed = 500.0f;
    // Stops the walk before the touch: at 500 units a second the bot could be 15 units from the
    // wall after the 0.03 seconds Touch() steps.
    bot->SetMoveDir(Vec3::zero, 0.0f);
    Touch();
    // 2170 units at 10 a second is 217 seconds, so the climb must still be running at 216 and be
    // over by 217.5.
    EXPECT_FALSE(RunUntil([&] { return bot->m_isFalling; }, 216.0, 0.1));
    EXPECT_TRUE(RunUntil([&] { return bot->m_isFalling; }, 1.5, 0.1));
    EXPECT_LE(bot->m_pos.y, SimpleAIScript::kTopHeight);
}

TEST_F(ClimbBotTest, TheFallAcceleratesByGravityUpToTenThenByFiftyAndLandsAtExactlyZero) {
    Step();
    bot->Teleport({0.0f, 100.0f, -10.0f});
    // Setting the flag by hand starts a fall from 100 units without the climb before it.
    bot->m_isFalling = true;
    // At gravity 20 each step adds 2, so five steps read 2, 4, 6, 8, 10. Having reached 10, the
    // next step adds 50 * 0.1 = 5 and gives 15.
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
    }
    EXPECT_NEAR(bot->m_currentFallSpeed, 10.0f, 1e-4f);
    Step(0.1);
    EXPECT_NEAR(bot->m_currentFallSpeed, 15.0f, 1e-4f);
    EXPECT_TRUE(RunUntil([&] { return !bot->m_isFalling; }, 20.0, 0.1));
    // Exact equality is meant: the last step would pass below the ground, so landing has to set
    // the height to zero, in m_pos and in the transform alike.
    EXPECT_EQ(bot->m_pos.y, 0.0f);
    EXPECT_EQ(bot->transform().position().y, 0.0f);
}

TEST_F(ClimbBotTest, SpeedBonusAndMapFactorCombine) {
    // The speed is (10 + bonus) * factor: 10 * 2 = 20, then 15 * 2 = 30, then 15 * 1 = 15. A
    // factor of zero leaves 15 and does not stop the bot.
    bot->SetCurrentGlobalMultiplier(2.0f);
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 20.0f);
    bot->SetSpeed(5.0f);
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 30.0f);
    bot->SetCurrentGlobalMultiplier(1.0f);
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 15.0f);
    bot->SetCurrentGlobalMultiplier(0.0f);
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 15.0f);
}

// Reset while wandering, climbing and falling: the bot stands, wanders again, and nothing of the old round stays.
TEST_F(ClimbBotTest, AResetInAnyStateStartsANewWanderOnTheGround) {
    Step();
    bot->ResetBot();
    // A climb speed of 500 reaches the top in about 4.3 seconds, well inside the 60 second limit.
    bot->SetCurrentGlobalMultiplier(50.0f);
    // The order matters, since each pass starts from the wander that the previous reset left. The
    // height limits catch the bot well off the ground, in the middle of its climb or fall.
    const std::function<bool()> states[] = {
        [&] { return bot->m_isWandering; },
        [&] { return bot->isClimbing() && bot->m_pos.y > 100.0f; },
        [&] { return bot->m_isFalling && bot->m_pos.y > 100.0f; },
    };
    for (const auto& state : states) {
        // Only the first state already holds. The other two need a touch to start the climb, and
        // the last one then runs through the whole climb into the fall.
        if (!state()) {
            Touch();
        }
        ASSERT_TRUE(RunUntil(state, 60.0, 1.0 / 30.0));
        // Placing the bot comes before the reset, which must leave it there: the odd height of 0.1
        // is still expected one step later.
        bot->Teleport({0.0f, 0.1f, -10.0f});
        bot->ResetBot();
        EXPECT_TRUE(bot->m_isWandering);
        EXPECT_FALSE(bot->isClimbing());
        EXPECT_FALSE(bot->m_isFalling);
        EXPECT_FALSE(animator->GetBool("IsFallingFast"));
        EXPECT_FALSE(animator->GetBool("IsClimbing"));
        EXPECT_TRUE(self->enabled());
        EXPECT_EQ(bot->m_currentVelocity, Vec3::zero);
        Step();
        EXPECT_FLOAT_EQ(bot->m_pos.y, 0.1f);
    }
}

TEST_F(ClimbBotTest, AnAreaOfRadiusZeroSendsEveryWalkToItsCentre) {
    // With no radius there is nothing left to draw, so the result must equal the centre exactly,
    // its raised height included.
    area->Radius = 0.0f;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(area->RandomPoint(), area->centre());
    }
}

}  // namespace
