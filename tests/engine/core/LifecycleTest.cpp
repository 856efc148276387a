/*
 * Checks when components get their callbacks and how activation, enabling, destruction, parenting
 * and logging act on them. Most tests attach Recorder components, drive frames with Step or
 * Frames, and compare the shared g_calls list with an expected sequence. The fixture empties that
 * list before each test, and many tests clear it again midway to look at one frame alone.
 * AddComponent on an active object runs Awake and OnEnable at once, so tests that must finish an
 * object first build it in a World::BuildScope or a scene's build function.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// One list for all recorders, so that calls on different objects land in a single sequence and
// their relative order can be compared. Recorder entries read "id.Callback", while the small
// classes further down push bare words.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id, int order = 0) : m_id(std::move(id)), m_order(order) {}
    // Lower values run earlier: in the scene load test b with -10 comes before a with 0, although
    // a was created first.
    int ExecutionOrder() const override { return m_order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { g_calls.push_back(m_id + "." + what); }
    std::string m_id;
    int m_order;
};

class DestroysSelfInAwake : public Component {
public:
    // Asks for the whole object to go while its components are still being woken.
    void Awake() override { Destroy(&gameObject()); }
};

// Position of the first matching entry, or -1 if the call was never recorded, which the tests use
// to assert that a callback did not happen.
int IndexOf(const std::string& call) {
    for (size_t i = 0; i < g_calls.size(); ++i) {
        if (g_calls[i] == call) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and outlives a test, so leftovers would break the exact comparisons.
        g_calls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStartInExecutionOrder) {
    // Awake is held back until this build function has returned. Otherwise a would wake before b,
    // and hidden would wake before its SetActive(false).
    SceneManager::SetBuildList({{"Level", [] {
                                     GameObject::Create("a")->AddComponent<Recorder>("a", 0);
                                     GameObject::Create("b")->AddComponent<Recorder>("b", -10);
                                     GameObject* hidden = GameObject::Create("hidden");
                                     hidden->AddComponent<Recorder>("hidden");
                                     hidden->SetActive(false);
                                 }}});
    SceneManager::LoadScene(0);
    Step();  // the load happens at the end of this frame
    Step();  // first frame of the scene
    // Awake and OnEnable come as a pair for each component, then every Start, then every Update,
    // with b ahead of a in each phase. The hidden object adds nothing.
    const std::vector<std::string> expected = {"b.Awake", "b.OnEnable", "a.Awake",  "a.OnEnable",
                                               "b.Start", "a.Start",    "b.Update", "a.Update"};
    EXPECT_EQ(g_calls, expected);

    g_calls.clear();
    // The object exists in the scene, but Find passes over inactive ones.
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject* object = nullptr;
    {
        // Awake waits for the end of this scope, and by then the object is inactive, so closing it
        // wakes nothing.
        World::BuildScope scope;
        object = GameObject::Create("late");
        object->AddComponent<Recorder>("late");
        object->SetActive(false);
    }
    Step();
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    // Waking happens inside SetActive itself, with no frame in between; Start and Update wait for
    // the next Step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(g_calls.back(), "late.Update");
    EXPECT_NE(IndexOf("late.Start"), -1);
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("child");
    Step();
    parent->SetActive(false);
    // Only the effective state drops. The child's own flag stays set, which is why it comes back
    // with the parent below.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "child.OnDisable");
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    // Awake and Start are not repeated on reactivation: both ran before the list was cleared.
    EXPECT_EQ(g_calls, std::vector<std::string>{"child.OnEnable"});
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherStartsNorUpdates) {
    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    {
        World::BuildScope scope;
        object = GameObject::Create("o");
        recorder = object->AddComponent<Recorder>("o");
        // The enabled flag holds back OnEnable, Start and Update but not Awake, which depends on
        // the object being active.
        recorder->SetEnabled(false);
    }
    Frames(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"o.Awake"});
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndTearsDownAtEndOfFrame) {
    GameObject* object = GameObject::Create("doomed");
    Recorder* recorder = object->AddComponent<Recorder>("d");
    GameObject* child = GameObject::Create("child", &object->transform());
    // The handles are taken before the destruction so that they can report it. After the Step the
    // test asks only them, not the raw pointers.
    Ref<Recorder> handle(recorder);
    Ref<GameObject> childHandle(child);
    Destroy(object);
    // Still readable within the frame; no Start or Update from now on.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(object->IsDestroyRequested());
    // The mark reaches children at once, not just the object passed in.
    EXPECT_TRUE(child->IsDestroyRequested());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(handle.WasDestroyed());
    EXPECT_EQ(IndexOf("d.Start"), -1);
    EXPECT_EQ(IndexOf("d.Update"), -1);
    EXPECT_LT(IndexOf("d.OnDisable"), IndexOf("d.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyDuringAwakeStopsTheRestOfTheObject) {
    GameObject* object = nullptr;
    {
        World::BuildScope scope;
        object = GameObject::Create("self-destruct");
        // Added ahead of the Recorder so that its Awake runs first. The scope matters too: without
        // it the destruction would already be requested inside this AddComponent, before the
        // Recorder was attached.
        object->AddComponent<DestroysSelfInAwake>();
        object->AddComponent<Recorder>("later");
    }
    Ref<GameObject> handle(object);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(IndexOf("later.Awake"), -1);
    EXPECT_EQ(IndexOf("later.Update"), -1);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* object = GameObject::Create("o");
    Recorder* first = object->AddComponent<Recorder>("first");
    object->AddComponent<Recorder>("second");
    Step();
    // Given a component, Destroy removes that component alone and leaves its object alive.
    Destroy(first);
    Step();
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    // Teardown follows the frame's updates, so this is the last entry, later than second.Update.
    EXPECT_EQ(g_calls.back(), "first.OnDestroy");
    Step();
    EXPECT_EQ(g_calls.back(), "second.Update");
}

TEST_F(LifecycleTest, ComponentQueriesFollowHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    // Added in a different order from the hierarchy, so that the results below can only match if
    // the walk is depth first: root, then a1 under a, then b.
    b->AddComponent<Recorder>("b");
    a1->AddComponent<Recorder>("a1");
    root->AddComponent<Recorder>("root");
    a->SetActive(false);
    // With a inactive, a1 is inactive in the hierarchy as well, which leaves root and b. Passing
    // true brings a1 back, giving 3.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 2u);
    const auto all = root->GetComponentsInChildren<Recorder>(true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0]->gameObject(), root);
    EXPECT_EQ(&all[1]->gameObject(), a1);
    EXPECT_EQ(&all[2]->gameObject(), b);
    // The search starts at the object itself, so a1 finds its own component before root's.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->gameObject().name(), "a1");
    EXPECT_EQ(FindObjectsOfType<Recorder>(false).size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({10, 0, 5});
    child->transform().SetParent(&parent->transform());
    // Reparenting keeps the world pose and recomputes the local one. The child is (0, 0, 5) away
    // from the parent, whose right axis now points along world -Z, hence the local x of -5 below.
    EXPECT_NEAR(child->transform().position().z, 5.0f, 1e-4f);
    // Yaw 90 turns +Z into +X, so a point 5 ahead in world is at local -X... of the parent.
    EXPECT_NEAR(child->transform().localPosition().x, -5.0f, 1e-4f);
    EXPECT_NEAR(parent->transform().forward().x, 1.0f, 1e-5f);
    // Refused, since the child is already below the parent and this would close a loop.
    EXPECT_FALSE(parent->transform().SetParent(&child->transform()));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    class Throws : public Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the good one, whose Update must still run after the exception.
    GameObject::Create("bad")->AddComponent<Throws>();
    GameObject::Create("good")->AddComponent<Recorder>("good");
    Step();
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(g_calls.back(), "good.Update");
}

namespace {
// Updates of classes that leave some callbacks to the base, and of one that inherits Update from a parent class.
class LateOnly : public Component {
public:
    void LateUpdate() override { g_calls.push_back("late"); }
};
class UpdatesAndLate : public LateOnly {
public:
    void Update() override { g_calls.push_back("update"); }
};

// Adds a component that runs before it, and destroys a later one, from inside Update.
class Meddler : public Component {
public:
    // Sits between the recorders of order 0 and those of order 9, so its changes touch both the
    // part of the pass already done and the part still to come.
    int ExecutionOrder() const override { return 5; }
    void Update() override {
        g_calls.push_back("meddler");
        // Acts in the first Update only; by the second the victim is gone and must not be touched.
        if (!m_done) {
            m_done = true;
            GameObject::Create("early")->AddComponent<Recorder>("early", -5);
            Destroy(victim);
        }
    }
    // Must be set before the first Update, which passes it to Destroy.
    GameObject* victim = nullptr;

private:
    bool m_done = false;
};
}  // namespace

TEST_F(LifecycleTest, ComponentsWithoutAFrameCallbackAreLeftOutAndOthersStillRunEveryFrame) {
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("both")->AddComponent<UpdatesAndLate>();
    for (int frame = 0; frame < 3; ++frame) {
        g_calls.clear();
        Step(0.05);  // two physics steps as well
        // One update, then a LateUpdate from each of the two objects. All updates precede the late
        // ones even though the LateOnly object was created first.
        EXPECT_EQ(g_calls, (std::vector<std::string>{"update", "late", "late"})) << "frame " << frame;
    }
}

TEST_F(LifecycleTest, UpdateThatAddsAndDestroysComponentsCallsEveryOtherOneOnce) {
    GameObject::Create("first")->AddComponent<Recorder>("first");
    Meddler* meddler = GameObject::Create("meddler")->AddComponent<Meddler>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("victim", 9);
    meddler->victim = victim;
    GameObject::Create("last")->AddComponent<Recorder>("last", 9);
    g_calls.clear();
    Step();
    // early wakes at once, but its place at -5 has been passed, so its Start and Update wait a
    // frame. victim has started but loses its Update, and its teardown closes the frame. last,
    // behind the removed entry, is neither skipped nor run twice.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Start", "victim.Start", "last.Start", "first.Update", "meddler",
                                                 "early.Awake", "early.OnEnable", "last.Update", "victim.OnDisable",
                                                 "victim.OnDestroy"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"early.Start", "early.Update", "first.Update", "meddler", "last.Update"}));
}

// Switches the others off in its first Update and back on in its second, the earlier one by its object.
class Switcher : public Component {
public:
    int ExecutionOrder() const override { return 5; }
    void Update() override {
        g_calls.push_back("switcher");
        // The count is raised first: update 1 gives off, update 2 gives on, update 3 off again.
        const bool on = ++m_updates % 2 == 0;
        earlier->SetActive(on);
        later->SetEnabled(on);
    }
    GameObject* earlier = nullptr;
    Component* later = nullptr;

private:
    int m_updates = 0;
};

TEST_F(LifecycleTest, ComponentsSwitchedOffAndOnFromAnUpdateSkipOnlyTheFramesTheyAreOff) {
    GameObject* earlier = GameObject::Create("earlier");
    earlier->AddComponent<Recorder>("earlier");
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    switcher->earlier = earlier;
    switcher->later = GameObject::Create("later")->AddComponent<Recorder>("later", 9);
    Step();
    // Drops the first frame, in which the switcher turned both off, so that the next comparison
    // starts with the frame that turns them on.
    g_calls.clear();
    Step();
    // Back on: the later one runs in the same pass, the earlier one, passed already, from the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"switcher", "earlier.OnEnable", "later.OnEnable", "later.Update"}));
    g_calls.clear();
    Step();
    // The earlier one had its turn before the switcher ran, while the later one goes off before
    // its turn and so misses this Update.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"earlier.Update", "switcher", "earlier.OnDisable", "later.OnDisable"}));
    g_calls.clear();
    // Updates 4 and 5 of the switcher, on and then off, repeat the pattern of the two frames
    // before.
    Frames(2);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"switcher", "earlier.OnEnable", "later.OnEnable", "later.Update",
                                        "earlier.Update", "switcher", "earlier.OnDisable", "later.OnDisable"}));
}

TEST_F(LifecycleTest, LogLinesNameTheObjectTheyAreAbout) {
    GameObject* truss = GameObject::Create("Truss 7");
    Recorder* recorder = truss->AddComponent<Recorder>("r");
    Debug::Log("Hit Truss", *recorder);
    Debug::LogWarning("plain");
    const std::vector<LogEntry>& history = Debug::History();
    ASSERT_GE(history.size(), 2u);
    // Counted from the back, because the history may already hold other entries.
    const LogEntry& about = history[history.size() - 2];
    EXPECT_EQ(about.message, "Hit Truss");
    EXPECT_EQ(about.contextName, "Truss 7");
    // The name is the object's, while the id is that of the component passed in.
    EXPECT_EQ(about.contextId, recorder->GetInstanceID());
    // An entry logged without a context has id 0 and an empty name.
    EXPECT_EQ(history.back().contextId, 0u);
    EXPECT_TRUE(history.back().contextName.empty());
}
