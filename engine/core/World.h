#pragma once
// Owns every object of the running game and drives their lifecycle callbacks.

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class World {
public:
    static constexpr int kPersistentScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The running world (the engine's); throws when there is none, as objects need an engine to live in.
    static World& Get();
    // The same, or null when no world exists.
    static World* Find();

    // While a build scope is open, new components wait for Awake until the outermost scope closes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    int activeSceneHandle() const { return m_activeScene; }
    void SetActiveSceneHandle(int handle) { m_activeScene = handle; }

    // Objects and components.
    GameObject* Register(std::unique_ptr<GameObject> object, Transform* parent);
    void OnComponentAttached(Component& component);
    void SetObjectActive(GameObject& object, bool active);
    void SetComponentEnabled(Component& component, bool enabled);
    void RequestDestroy(Object& object);
    void RequestDestroy(Object& object, float delaySeconds);
    void MarkPersistent(GameObject& object);
    void AfterReparent(Transform& transform);

    // Frame phases, in the order the engine calls them.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndOfFrame();

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Tears down every object not marked persistent (a scene change), or all of them.
    void DestroySceneObjects();
    void DestroyEverything();

    // Routines and delayed calls of this world's components.
    Scheduler& scheduler() { return m_scheduler; }

    // Roots of the active scene, then persistent roots, each in pre-order.
    void VisitObjects(bool includeInactive, const std::function<void(const GameObject&)>& visitor) const;
    size_t ObjectCount() const { return m_objects.size(); }

private:
    // Recomputes activeInHierarchy below object from its parent's state and runs the callbacks that follow.
    void RefreshActivation(GameObject& object);
    void RefreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                       std::vector<GameObject*>& deactivated);
    void ApplyActivationChanges(const std::vector<GameObject*>& activated, const std::vector<GameObject*>& deactivated);
    void ActivateComponents(std::vector<Component*> components);
    void ActivateComponent(Component& component);
    void DeactivateObject(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void TearDown(std::vector<GameObject*> objects, std::vector<Component*> components);
    void CloseBuildScope();
    // Calls fn on each started, enabled and live component of the list, in order. Components added or torn down
    // by a callback are allowed: the pass goes on after the one that just ran.
    template <typename Fn>
    void ForEachBehaviour(std::vector<Component*>& list, Fn&& fn);
    // Runs a per-frame callback over its list, then drops the components whose class turned out not to have it.
    template <typename Fn>
    void RunFrameCallback(std::vector<Component*>& list, Component::FrameCallback callback, Fn&& fn);
    static void InsertInOrder(std::vector<Component*>& list, Component& component);
    // Puts an enabled component into the per-frame lists of the callbacks it may have, or takes it out.
    void JoinFrameLists(Component& component);
    void LeaveFrameLists(Component& component);
    std::array<std::pair<std::vector<Component*>*, Component::FrameCallback>, 3> FrameLists() {
        return {{{&m_fixedUpdaters, Component::kFixedUpdate},
                 {&m_updaters, Component::kUpdate},
                 {&m_lateUpdaters, Component::kLateUpdate}}};
    }

    std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order
    std::vector<Component*> m_behaviours;                // by (execution order, creation)
    // The same order, holding only the enabled components (OnEnable ran) that may have the callback: the
    // many that sit disabled (closed popups, hidden screens) then cost a frame nothing.
    std::vector<Component*> m_fixedUpdaters;
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_lateUpdaters;
    uint64_t m_listChanges = 0;  // counts insertions into and removals from the lists above
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<GameObject>> m_pendingAwake;
    std::vector<GameObject*> m_destroyedObjects;
    std::vector<Component*> m_destroyedComponents;
    struct DelayedDestroy {
        Ref<Object> target;
        double dueTime;
    };
    std::vector<DelayedDestroy> m_delayedDestroys;
    Scheduler m_scheduler;
    int m_buildDepth = 0;
    int m_activeScene = 0;
    uint64_t m_nextCreationIndex = 1;
    World* m_previous = nullptr;
};
