#pragma once
// The build list of scenes and loading them, at once or asynchronously with held activation.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// One entry of the build list: the scene's name and the builder that creates its objects.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

// A scene load in flight; fails (and completes) when the scene is not in the build list.
class SceneLoadOperation final : public AsyncOperation {
public:
    bool failed() const { return m_failed; }

private:
    friend class SceneManager;
    bool m_failed = false;
};

class SceneManager {
public:
    SceneManager() = default;

    static SceneManager& Get();

    static void SetBuildList(std::vector<SceneDefinition> scenes);
    static void AddToBuildList(SceneDefinition scene);
    static int sceneCountInBuildSettings();
    // -1 when the name is not in the build list.
    static int BuildIndexOf(std::string_view name);
    static std::string NameOf(int buildIndex);

    static Scene GetActiveScene();

    // Loads at the end of the current frame; a load already pending goes first.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

    static bool IsLoadPending();

    Event<const Scene&> sceneLoaded;

    // Called by the engine once per frame, after destruction.
    void ProcessEndOfFrame();

private:
    struct Request {
        int buildIndex;
        std::shared_ptr<SceneLoadOperation> operation;  // empty for a plain load
        int frameRequested;
    };
    // An operation that is already done and failed, for a scene the build list lacks.
    static std::shared_ptr<SceneLoadOperation> FailedLoad();
    std::shared_ptr<SceneLoadOperation> Enqueue(int buildIndex, bool async);
    void Activate(int buildIndex);

    std::vector<SceneDefinition> m_buildList;
    std::deque<Request> m_requests;
    Scene m_active;
    int m_nextHandle = 1;
};
