/*
 * Exercises scene loading with a build list of three small scenes, each creating one named object
 * with a Marker on it, so GameObject::Find tells which scene is loaded. Requests take effect as
 * frames are stepped, so the tests ask for a load, step, and then look at the active scene.
 * Position in the list gives the build index: Boot is 0, MainMenu 1 and Level 2.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {
class Marker : public Component {};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::SetBuildList({
            {"Boot", [] { GameObject::Create("boot-object")->AddComponent<Marker>(); }},
            {"MainMenu", [] { GameObject::Create("menu-object")->AddComponent<Marker>(); }},
            {"Level", [] { GameObject::Create("level-object")->AddComponent<Marker>(); }},
        });
    }
};
}  // namespace

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Boot");
    Step();
    auto operation = SceneManager::LoadSceneAsync(1);
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // Ten frames bring the load to its ceiling. With activation held back it stays at 0.9, is not
    // done, and Boot remains the active scene.
    Frames(10);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_NE(GameObject::Find("menu-object"), nullptr);
    EXPECT_EQ(GameObject::Find("boot-object"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndOthersAreGone) {
    SceneManager::LoadScene(0);
    Step();
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("keeper-child", &keeper->transform());
    DontDestroyOnLoad(child);  // applies to its root
    // A Ref reads as empty once its component is destroyed; a raw pointer would dangle after the
    // load.
    Ref<Marker> sceneMarker(GameObject::Find("boot-object")->GetComponent<Marker>());
    SceneManager::LoadScene("Level");
    Step();
    EXPECT_FALSE(sceneMarker);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("level-object"), nullptr);
    // Found in the loaded scene first, then the persistent ones.
    const auto markers = FindObjectsOfType<Marker>();
    // Boot's marker went with its scene and the keeper carries none, so only Level's is counted.
    ASSERT_EQ(markers.size(), 1u);
}

TEST_F(SceneTest, SecondLoadWaitsForThePendingOne) {
    auto first = SceneManager::LoadSceneAsync(1);
    first->SetAllowSceneActivation(false);
    // Queues behind the held load, so no number of frames gets to scene 2 until the first may
    // activate. After that each load takes a step of its own: scene 1, then scene 2.
    SceneManager::LoadScene(2);
    Frames(5);
    EXPECT_NE(SceneManager::GetActiveScene().buildIndex, 2);
    first->SetAllowSceneActivation(true);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
}

TEST_F(SceneTest, UnknownSceneFailsWithAnError) {
    // An unknown name still gives back an operation, already done and failed without a step.
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_TRUE(Logged("Nowhere"));
    // The list ends at index 2, so 7 names no scene.
    SceneManager::LoadScene(7);
    Step();
    EXPECT_TRUE(Logged("build index 7"));
}

TEST_F(SceneTest, RoutineCanWaitOnTheLoad) {
    class Loader : public Component {
    public:
        bool finished = false;
        Routine Load() {
            auto operation = SceneManager::LoadSceneAsync(2);
            co_await operation;
            finished = true;
        }
    };
    GameObject* host = GameObject::Create("host");
    // Activating Level destroys the objects of the scene before it, so the host must persist for
    // its routine to resume and for loader to stay valid.
    DontDestroyOnLoad(host);
    Loader* loader = host->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load());
    Frames(3);
    EXPECT_TRUE(loader->finished);
}
