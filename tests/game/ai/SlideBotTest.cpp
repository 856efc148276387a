// The slide bot on the stepped clock: its legs between the waypoints, its slide on the floatie, its landing, and
// a reset in the middle of a slide.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/AI/SlideAI.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/Slide/SlideData.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <set>
#include <vector>

namespace {

// Sends a slide bot along a small course and checks its walking legs, its pauses, the slide itself
// and the way its floatie moves between two parents. SetUp lays out the climb start, the slide's
// two ends and two waypoints, then wires a bot to them. The round tests step once, teleport the
// bot to a known spot and call ResetBot, in that order, after which RunUntil polls the bot's
// fields. The floatie's parent is what shows whether it is in use.
class SlideBotTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Random::InitState(11);
        // The bot wakes only when this scope closes, with its slide data and swapper already set.
        const World::BuildScope scope;
        data = GameObject::Create("Slide Data")->AddComponent<SlideData>();
        data->m_climbStart = Marker("Climb Start", {0.0f, 0.0f, 0.0f});
        data->m_slideStart = Marker("Slide Start", {-20.0f, 10.0f, 4.0f});
        // The slide runs 40 units along +x and drops 10, about 41.2 units in all. The cycle test's
        // velocity signs, x positive and y negative, follow from this.
        data->m_slideEnd = Marker("Slide End", {20.0f, 0.0f, 4.0f});
        data->m_waypoints = {Marker("Waypoint 0", {10.0f, 0.0f, -6.0f}), Marker("Waypoint 1", {14.0f, 0.0f, 8.0f})};

        GameObject* object = GameObject::Create("Bot");
        animator = object->AddComponent<Animator>();
        swapper = object->AddComponent<FloatieSwapper>();
        standing = Marker("Standing", {0.0f, 1.3f, 0.0f}, &object->transform());
        sitting = Marker("Sitting", {0.0f, 0.1f, 0.0f}, &object->transform());
        swapper->m_standingPos = standing;
        swapper->m_sittingPos = sitting;
        // The floatie starts under the standing marker, so FloatieSeated() is false until a slide
        // moves it.
        swapper->m_floatie = Marker("Floatie", Vec3::zero, standing);
        bot = object->AddComponent<SlideAI>();
        bot->m_anim = animator;
        bot->m_slideData = data;
        bot->m_swapper = swapper;
        bot->m_moveSpeed = 8.0f;
        bot->m_gravity = 20.0f;
    }

    // The position is local, so it is a world position only when no parent is given.
    static Transform* Marker(const char* name, const Vector3& at, Transform* parent = nullptr) {
        GameObject* marker = GameObject::Create(name, parent);
        marker->transform().SetLocalPosition(at);
        return &marker->transform();
    }

    bool FloatieSeated() const { return swapper->m_floatie->parent() == sitting; }

    SlideData* data = nullptr;
    Animator* animator = nullptr;
    FloatieSwapper* swapper = nullptr;
    Transform* standing = nullptr;
    Transform* sitting = nullptr;
    SlideAI* bot = nullptr;
};

class SlideBotCycleTest : public SlideBotTest, public ::testing::WithParamInterface<double> {};

// The coarse step moves a bot 2 units a frame, far past the 0.1 arrival circle: every leg must still arrive.
TEST_P(SlideBotCycleTest, WalksFiveAlternatingLegsSlidesOnItsFloatieLandsAndStartsAgain) {
    const double dt = GetParam();
    Step();
    bot->Teleport({5.0f, 0.1f, 0.0f});
    bot->ResetBot();
    std::vector<int> legs;
    // The predicate also records: at each poll it adds the current waypoint if it differs from the
    // last one noted. Since a waypoint never follows itself, each leg leaves one entry. A negative
    // index means no waypoint and is skipped.
    const auto sliding = [&] {
        if (bot->m_currentWaypoint >= 0 && (legs.empty() || legs.back() != bot->m_currentWaypoint)) {
            legs.push_back(bot->m_currentWaypoint);
        }
        return bot->m_isSliding;
    };
    ASSERT_TRUE(RunUntil(sliding, 60.0, dt));
    ASSERT_EQ(legs.size(), 5u);
    for (size_t i = 1; i < legs.size(); ++i) {
        EXPECT_NE(legs[i], legs[i - 1]);
    }
    EXPECT_TRUE(FloatieSeated());
    EXPECT_TRUE(animator->GetBool("IsSliding"));
    EXPECT_GT(bot->m_currentVelocity.x, 0.0f);
    EXPECT_LT(bot->m_currentVelocity.y, 0.0f);

    ASSERT_TRUE(RunUntil([&] { return !bot->m_isSliding; }, 10.0, dt));
    EXPECT_EQ(bot->m_pos.y, 0.0f);
    EXPECT_FALSE(FloatieSeated());
    EXPECT_FALSE(animator->GetBool("IsSliding"));
    // A new series starts at once.
    EXPECT_TRUE(bot->m_isMovingTo);
    // A non-negative index shows that the next waypoint was drawn by the time the slide was seen
    // to end.
    EXPECT_GE(bot->m_currentWaypoint, 0);
}

// A step of 0.25 at speed 8 gives the 2 unit stride, to set against about 0.13 units at 1/60.
INSTANTIATE_TEST_SUITE_P(FrameSteps, SlideBotCycleTest, ::testing::Values(1.0 / 60.0, 0.25));

TEST_F(SlideBotTest, AtArrivalItStandsForOneTwoOrThreeWholeSeconds) {
    Step();
    bot->Teleport({5.0f, 0.1f, 0.0f});
    bot->ResetBot();
    std::set<int> pauses;
    for (int leg = 0; leg < 4; ++leg) {
        // Past the real-valued first wait of the round, to the end of a leg.
        ASSERT_TRUE(RunUntil([&] { return bot->m_isMovingTo; }, 20.0, 0.01));
        ASSERT_TRUE(RunUntil([&] { return !bot->m_isMovingTo; }, 20.0, 0.01));
        const int waypoint = bot->m_currentWaypoint;
        double stood = 0.0;
        // The pause ends when the bot walks again or has drawn another waypoint, whichever shows
        // first.
        while (!bot->m_isMovingTo && bot->m_currentWaypoint == waypoint) {
            Step(0.01);
            stood += 0.01;
        }
        const double whole = std::round(stood);
        // The count is made in steps of 0.01, so the margin allows about three frames around the
        // whole second.
        EXPECT_NEAR(stood, whole, 0.03);
        pauses.insert(static_cast<int>(whole));
    }
    // Only the range is checked. Four pauses are too few to demand that 1, 2 and 3 all turn up.
    for (int pause : pauses) {
        EXPECT_GE(pause, 1);
        EXPECT_LE(pause, 3);
    }
}

TEST_F(SlideBotTest, WaypointDrawsNeverRepeatThePreviousOneAndReachEveryOther) {
    Step();
    // Two places listed twice give four indices. The rule is about the index and not the place:
    // after 2, index 0 may be drawn although it is the same marker.
    bot->m_waypoints = {data->m_waypoints[0], data->m_waypoints[1], data->m_waypoints[0], data->m_waypoints[1]};
    std::set<int> firsts;
    std::set<int> afterTwo;
    for (int i = 0; i < 400; ++i) {
        // Passing -1 means there is no previous waypoint, so all four indices are open. With 400
        // draws, missing one is practically impossible.
        firsts.insert(bot->PickWaypoint(-1));
        const int next = bot->PickWaypoint(2);
        EXPECT_NE(next, 2);
        afterTwo.insert(next);
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(afterTwo, (std::set<int>{0, 1, 3}));
    bot->m_waypoints.resize(1);
    // A lone waypoint has to repeat, as there is no other to choose; an empty list gives -1.
    EXPECT_EQ(bot->PickWaypoint(0), 0);
    bot->m_waypoints.clear();
    EXPECT_EQ(bot->PickWaypoint(-1), -1);
}

TEST_F(SlideBotTest, TheSlideStartsAtTheBotsSlideSpeedAndGainsItEverySecond) {
    Step();
    bot->Teleport({0.05f, 0.1f, 0.0f});
    bot->ResetBot();
    ASSERT_TRUE(RunUntil([&] { return bot->m_isSliding; }, 120.0, 0.01));
    // The speed grows by 20 a second, or 0.2 per step, so the margin covers the step or so taken
    // before the slide is noticed.
    EXPECT_NEAR(Vec3::Magnitude(bot->m_currentVelocity), 20.0f, 0.3f);
    // One second at an average speed of 30 covers about 30 of the 41.2 units, so the bot is still
    // sliding when it is measured again.
    for (int i = 0; i < 100; ++i) {
        Step(0.01);
    }
    EXPECT_NEAR(Vec3::Magnitude(bot->m_currentVelocity), 40.0f, 0.5f);
}

TEST_F(SlideBotTest, AResetMidSlidePutsTheFloatieAwayAndLeavesTheBotStandingWherePlaced) {
    Step();
    bot->Teleport({0.05f, 0.1f, 0.0f});
    bot->ResetBot();
    ASSERT_TRUE(RunUntil([&] { return bot->m_isSliding; }, 120.0, 0.05));
    Step(0.1);
    ASSERT_TRUE(FloatieSeated());
    // The teleport only moves the bot; it is the reset that must end the slide and hand the
    // floatie back.
    bot->Teleport({5.0f, 0.1f, 0.0f});
    bot->ResetBot();
    EXPECT_FALSE(FloatieSeated());
    EXPECT_FALSE(bot->m_isSliding);
    EXPECT_FALSE(animator->GetBool("IsSliding"));
    Step(0.5);
    // Standing through the first wait of its new round.
    EXPECT_EQ(bot->m_pos, Vector3(5.0f, 0.1f, 0.0f));
}

}  // namespace
