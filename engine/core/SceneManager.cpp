/*
 * Keeps the build list and a first-in, first-out queue of scene loads. The static calls reach the
 * engine's instance through Get(), and loads by name are resolved to a build index before Enqueue.
 * ProcessEndOfFrame handles at most one request per call: Activate removes the old scene's
 * objects, builds the new ones and raises sceneLoaded, and then an async operation completes.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr float kHeldProgress = 0.9f;

void LogNotInBuildList(std::string_view name) {
    Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list.", name));
}
}  // namespace

SceneManager& SceneManager::Get() { return Engine::Get().scenes(); }

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { Get().m_buildList = std::move(scenes); }
void SceneManager::AddToBuildList(SceneDefinition scene) { Get().m_buildList.push_back(std::move(scene)); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Get().m_buildList.size()); }

// The match is exact, and the first entry wins when names repeat.
int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = Get().m_buildList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    const auto& list = Get().m_buildList;
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[static_cast<size_t>(buildIndex)].name
                                                                         : std::string();
}

Scene SceneManager::GetActiveScene() { return Get().m_active; }

void SceneManager::LoadScene(int buildIndex) { Get().Enqueue(buildIndex, false); }

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        LogNotInBuildList(name);
        return;
    }
    LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Get().Enqueue(buildIndex, true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        LogNotInBuildList(name);
        return FailedLoad();
    }
    return LoadSceneAsync(index);
}

bool SceneManager::IsLoadPending() { return !Get().m_requests.empty(); }

std::shared_ptr<SceneLoadOperation> SceneManager::FailedLoad() {
    auto operation = std::make_shared<SceneLoadOperation>();
    // Set before Complete, so failed() already reads true when the operation is done.
    operation->m_failed = true;
    operation->Complete();
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::Enqueue(int buildIndex, bool async) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildList.size())) {
        Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded because it is not in the build list.",
                                    buildIndex));
        // Plain loads have no operation to report through, so their callers get just the log
        // entry.
        return async ? FailedLoad() : nullptr;
    }
    auto operation = async ? std::make_shared<SceneLoadOperation>() : nullptr;
    m_requests.push_back({buildIndex, operation, Time::frameCount()});
    return operation;
}

void SceneManager::ProcessEndOfFrame() {
    if (m_requests.empty()) {
        return;
    }
    Request& request = m_requests.front();
    if (request.operation) {
        // The load itself is instant here; what callers see is one frame of loading, then the hold at 0.9.
        if (request.frameRequested >= Time::frameCount()) {
            // Requested in frame 10, an async load stays untouched at the end of frame 10 and
            // reaches 0.9 in frame 11 at the earliest.
            return;
        }
        request.operation->SetProgress(kHeldProgress);
        // A held load stays at the front, so it also blocks the requests behind it, plain ones
        // included.
        if (!request.operation->allowSceneActivation()) {
            return;
        }
    }
    // Copied because pop_front destroys what request refers to. Popping before Activate also lets
    // the builder or a sceneLoaded listener queue further loads behind the ones already waiting.
    const Request done = request;
    m_requests.pop_front();
    Activate(done.buildIndex);
    // Completing after Activate means the new scene is built and active by the time the operation
    // reads done.
    if (done.operation) {
        done.operation->Complete();
    }
    // Requests queued behind this one count their frames from now.
    for (Request& next : m_requests) {
        // A request from frame 10 that waited behind a load activated in frame 14 now counts from
        // 14, so an async one can activate in frame 15 at the earliest.
        next.frameRequested = std::max(next.frameRequested, Time::frameCount());
    }
}

void SceneManager::Activate(int buildIndex) {
    World& world = World::Get();
    world.DestroySceneObjects();
    const SceneDefinition& definition = m_buildList[static_cast<size_t>(buildIndex)];
    m_active = Scene{m_nextHandle++, buildIndex, definition.name};
    world.SetActiveSceneHandle(m_active.handle);
    {
        World::BuildScope scope;
        // A definition without a builder still becomes the active scene and is still announced.
        if (definition.build) {
            definition.build();
        }
    }
    sceneLoaded.Invoke(m_active);
}
