/*
 * Checks how KuboStateController picks, switches and updates states, using recording states and a
 * counting brain on one character. Both write into one shared call log, so a test can compare the
 * exact order of exit, enter, input and update within a frame. Tests add transitions before the
 * first frame, because that frame enters the initial state and already evaluates predicates. Begin
 * runs that frame and empties the log where only later frames matter.
 */
#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/Predicates/FuncPredicate.h"
#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Global so that the states and the brain append to one sequence. It outlives each test, so SetUp
// has to clear it.
std::vector<std::string> g_calls;

class RecordingState : public BaseMovementKuboState {
public:
    explicit RecordingState(std::string id) : m_id(std::move(id)) {}

    void OnStateEnter() override {
        BaseMovementKuboState::OnStateEnter();
        g_calls.push_back(m_id + ".enter");
    }
    void OnStateUpdate(float dt) override {
        lastDt = dt;
        ++updates;
        g_calls.push_back(m_id + ".update");
    }
    void OnStateExit() override { g_calls.push_back(m_id + ".exit"); }
    void AfterCharacterUpdate(float) override {}
    void BeforeCharacterUpdate(float) override {}
    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3&, float) override {}

    // Compares the inherited blackboard with the controller's own, which tells a state that
    // received the shared one from a state that did not.
    bool hasBlackboard(const KuboStateController& controller) const {
        return m_blackboard == controller.sharedBlackboard();
    }

    int updates = 0;
    float lastDt = 0.0f;

private:
    std::string m_id;
};

class CountingBrain : public KuboBrain {
public:
    void OnGetInput() override {
        ++reads;
        g_calls.push_back("brain.input");
    }
    int reads = 0;
};

class StateGraphTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
        character = GameObject::Create("Kubo");
        brain = character->AddComponent<CountingBrain>();
        a = character->AddComponent<RecordingState>("a");
        b = character->AddComponent<RecordingState>("b");
        c = character->AddComponent<RecordingState>("c");
        // The states are already on the character when the controller is added, and the brain and
        // initial state are set before a frame runs, so start-up finds everything in place.
        controller = character->AddComponent<KuboStateController>();
        controller->SetBrain(brain);
        controller->SetInitialState(a);
    }

    // Runs the first frame (start-up) and forgets its calls.
    void Begin() {
        Step();
        g_calls.clear();
    }

    GameObject* character = nullptr;
    CountingBrain* brain = nullptr;
    RecordingState* a = nullptr;
    RecordingState* b = nullptr;
    RecordingState* c = nullptr;
    KuboStateController* controller = nullptr;
};

}  // namespace

// The blackboard reaches states on the controller's own object, even c, which has no transition,
// but not a state on a child object. The initial state gets a node without any AddTransition call.
TEST_F(StateGraphTest, StartUpSharesTheBlackboardAndEntersTheInitialStateWithoutExit) {
    GameObject* child = GameObject::Create("child", &character->transform());
    RecordingState* childState = child->AddComponent<RecordingState>("child");

    Step();

    EXPECT_EQ(controller->blackboard().InputHolder, brain->InputHolder());
    EXPECT_TRUE(a->hasBlackboard(*controller));
    EXPECT_TRUE(c->hasBlackboard(*controller));
    EXPECT_FALSE(childState->hasBlackboard(*controller));
    ASSERT_FALSE(g_calls.empty());
    EXPECT_EQ(g_calls.front(), "a.enter");
    EXPECT_TRUE(controller->HasNode(a));
}

TEST_F(StateGraphTest, AStateWithoutTransitionsIsUpdatedEveryFrameWithTheScaledDelta) {
    Begin();
    Time::SetTimeScale(0.5f);
    // Three frames of 0.1 s at time scale 0.5 hand the state 0.05 s each. With the start-up frame
    // that makes four updates and four input reads.
    Frames(3, 0.1);
    EXPECT_EQ(a->updates, 3 + 1);  // the start-up frame updates too
    EXPECT_NEAR(a->lastDt, 0.05f, 1e-5f);
    EXPECT_EQ(brain->reads, 4);
    // The scale is static, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(StateGraphTest, OnlyTheFirstTruePredicateRunsAndLaterOneShotsStaySet) {
    int evaluatedFirst = 0;
    bool oneShot = true;
    int evaluatedOneShot = 0;
    controller->AddTransition(a, b, [&] {
        ++evaluatedFirst;
        return true;
    });
    // This predicate changes what it reads, as a one-shot trigger does. Evaluating it after the
    // first match would use up the trigger without a switch.
    controller->AddTransition(a, c, [&] {
        ++evaluatedOneShot;
        const bool value = oneShot;
        oneShot = false;
        return value;
    });
    // Being the source of a transition gives b its node. Being a target is not enough, and the
    // switch to b would be refused.
    controller->AddTransition(b, a, [] { return false; });
    Step();

    EXPECT_EQ(controller->currentState(), b);
    EXPECT_EQ(evaluatedFirst, 1);
    EXPECT_EQ(evaluatedOneShot, 0);
    EXPECT_TRUE(oneShot);
}

TEST_F(StateGraphTest, TheSwitchFrameRunsExitThenEnterAndNoInputOrUpdate) {
    bool go = false;
    BaseMovementKuboState* currentDuringEnter = nullptr;
    controller->AddTransition(a, b, [&] { return go; });
    controller->AddTransition(b, a, [] { return false; });
    Begin();

    // The predicate reads go by reference, so the switch falls in exactly the next frame and
    // start-up stays out of it.
    go = true;
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.exit", "b.enter"}));
    EXPECT_EQ(b->updates, 0);
    currentDuringEnter = controller->currentState();
    EXPECT_EQ(currentDuringEnter, b);

    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"brain.input", "b.update"}));
}

TEST_F(StateGraphTest, ATransitionToTheCurrentStateMakesAnEmptyFrame) {
    // The predicate holds in every frame, and each time the match uses up the frame: no exit,
    // enter, input or update follows.
    controller->AddTransition(a, a, [] { return true; });
    Begin();
    Step();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(controller->currentState(), a);
}

TEST_F(StateGraphTest, ATargetWithoutANodeIsLoggedEveryFrameAndTheCharacterStays) {
    controller->AddTransition(a, c, [] { return true; });
    Begin();
    // Counted after Begin, since the predicate is true in the start-up frame too. The difference
    // then covers just the three frames below.
    const int before = Debug::Count("State does not exist in Dictionary");
    Frames(3);
    EXPECT_TRUE(Logged("State does not exist in Dictionary", LogLevel::Error));
    EXPECT_EQ(Debug::Count("State does not exist in Dictionary") - before, 3);
    EXPECT_EQ(controller->currentState(), a);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(StateGraphTest, ADuplicateTransitionIsEvaluatedTwicePerFrameWhileFalse) {
    int evaluations = 0;
    auto predicate = std::make_shared<FuncPredicate>([&] {
        ++evaluations;
        return false;
    });
    controller->AddTransition(a, b, predicate);
    controller->AddTransition(a, b, predicate);
    Begin();
    // Drops what start-up evaluated, so the 2 below comes from one frame: equal transitions are
    // kept side by side, not merged.
    evaluations = 0;
    Step();
    EXPECT_EQ(evaluations, 2);
    EXPECT_EQ(a->updates, 2);
}

TEST_F(StateGraphTest, ATransitionWithoutAPredicateNeverFires) {
    // A null predicate is accepted when added and counts as not true, so a stays current.
    controller->AddTransition(a, b, std::shared_ptr<IPredicate>());
    Begin();
    Step();
    EXPECT_EQ(controller->currentState(), a);
}
