/*
 * Carries components from attachment to release and runs their callbacks in one fixed order.
 * Attaching files a component by execution order and then creation index; activation runs Awake
 * and OnEnable and queues Start, and the frame phases walk lists sorted the same way. Destroying
 * only sets marks: EndOfFrame runs the last callbacks and frees the memory, so raw pointers
 * outlast a destroy request made inside a callback. Callbacks can change the lists while they are
 * being walked, so every change to them raises m_listChanges, which tells a running pass to find
 * its place again.
 */
#include "engine/core/World.h"

#include "engine/core/Debug.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Worlds nest like a stack: each one remembers the world it replaced and restores it, so they must
// be destroyed in reverse order of creation.
World* g_current = nullptr;

// Creation indexes are unique within a world, so no two components tie and a binary search lands
// on exactly one. Order 0 with index 9 comes before order 10 with index 3; at equal order the
// older component wins.
bool ByOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    }
    return a->creationIndex() < b->creationIndex();
}

// Callbacks never take the game down: an exception is logged against its object and the pass goes on.
template <typename Fn>
void SafeCall(Component& component, const char* callback, Fn&& fn) {
    GuardedCall({callback, &component}, std::forward<Fn>(fn));
}

// The cast also matches classes derived from Transform. Transforms get no lifecycle callbacks here
// and stay out of the ordered lists.
bool IsTransform(const Component& component) { return dynamic_cast<const Transform*>(&component) != nullptr; }

// Pre-order: a parent lands in the list before its children.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}
}  // namespace

World::World() : m_previous(g_current) { g_current = this; }

World::~World() {
    // Runs while this world is still the current one, so OnDisable and OnDestroy callbacks can
    // still reach it through Get.
    DestroyEverything();
    g_current = m_previous;
}

World& World::Get() {
    if (!g_current) {
        throw std::logic_error("no world exists: objects live in an engine's world, so make an Engine first");
    }
    return *g_current;
}

World* World::Find() { return g_current; }

World::BuildScope::BuildScope() { ++World::Get().m_buildDepth; }
// Looks the world up again rather than storing it, so the same world must be current when the
// scope opens and when it closes.
World::BuildScope::~BuildScope() { World::Get().CloseBuildScope(); }

void World::CloseBuildScope() {
    // With two nested scopes the inner close takes the depth from 2 to 1 and returns; the outer
    // one reaches 0 and goes on.
    if (--m_buildDepth > 0) {
        return;
    }
    std::vector<Ref<GameObject>> pending;
    // Swapped out first, because an Awake below may open a build scope of its own and fill the
    // member list again.
    pending.swap(m_pendingAwake);
    std::vector<Component*> components;
    for (const Ref<GameObject>& ref : pending) {
        GameObject* object = ref.get();
        // An object that is inactive now is dropped from the queue; its components get Awake when
        // ApplyActivationChanges sees it become active.
        if (!object || object->IsDestroyRequested() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->componentStorage()) {
            if (!component->m_awoken && !IsTransform(*component)) {
                components.push_back(component.get());
            }
        }
    }
    ActivateComponents(std::move(components));
}

GameObject* World::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    raw->m_sceneHandle = m_activeScene;
    m_objects.push_back(std::move(object));
    if (parent) {
        // Passing false keeps the local pose as it is, so the object is placed relative to its new
        // parent.
        raw->transform().SetParent(parent, false);
    }
    return raw;
}

void World::OnComponentAttached(Component& component) {
    // Must be set before the insertion below, since ByOrder sorts by it.
    component.m_creationIndex = m_nextCreationIndex++;
    if (IsTransform(component)) {
        return;
    }
    component.m_order = component.ExecutionOrder();
    // This list takes in disabled and inactive components too; ForEachBehaviour filters them out
    // by their flags.
    InsertInOrder(m_behaviours, component);
    ++m_listChanges;
    GameObject& object = component.gameObject();
    if (m_buildDepth > 0) {
        // Only back-to-back repeats are merged. An object queued twice does no harm, as
        // ActivateComponent finds the flags already set the second time.
        if (m_pendingAwake.empty() || m_pendingAwake.back().get() != &object) {
            m_pendingAwake.emplace_back(&object);
        }
        return;
    }
    if (object.activeInHierarchy() && !object.IsDestroyRequested()) {
        ActivateComponent(component);
    }
}

// Sorts across all the given objects, so a low execution order on one object runs before a high
// one on another, whatever their places in the hierarchy.
void World::ActivateComponents(std::vector<Component*> components) {
    std::sort(components.begin(), components.end(), ByOrder);
    for (Component* component : components) {
        ActivateComponent(*component);
    }
}

// Takes a component as far as its state allows, and can be called again at any time: the flags
// make each finished step a no-op.
void World::ActivateComponent(Component& component) {
    GameObject& object = component.gameObject();
    if (component.IsDestroyRequested() || !object.activeInHierarchy()) {
        return;
    }
    if (!component.m_awoken) {
        // Set before the call, so an Awake that toggles its own object cannot start a second
        // Awake.
        component.m_awoken = true;
        SafeCall(component, "Awake", [&] { component.Awake(); });
    }
    // Awake may have destroyed the component or deactivated its object, in which case OnEnable
    // must not follow.
    if (component.IsDestroyRequested() || !object.activeInHierarchy()) {
        return;
    }
    if (component.m_enabled && !component.m_enableCalled) {
        component.m_enableCalled = true;
        // Joins before OnEnable runs, so an OnEnable that disables its own component finds it in
        // the lists and can take it out.
        JoinFrameLists(component);
        SafeCall(component, "OnEnable", [&] { component.OnEnable(); });
        // Queued even if OnEnable just disabled the component: RunPendingStarts then skips it and
        // clears the pending flag, and the next enable queues it again.
        if (!component.m_started && !component.m_startPending) {
            component.m_startPending = true;
            m_pendingStart.emplace_back(&component);
        }
    }
}

void World::SetObjectActive(GameObject& object, bool active) {
    if (object.m_activeSelf == active) {
        return;
    }
    object.m_activeSelf = active;
    RefreshActivation(object);
}

void World::RefreshActivation(GameObject& object) {
    const Transform* parent = object.transform().parent();
    std::vector<GameObject*> activated;
    std::vector<GameObject*> deactivated;
    // A root counts as having an active parent. The changes are collected before any callback
    // runs, so callbacks may alter the hierarchy without disturbing the walk over the children.
    RefreshActive(object, parent ? parent->gameObject().activeInHierarchy() : true, activated, deactivated);
    ApplyActivationChanges(activated, deactivated);
}

void World::RefreshActive(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                          std::vector<GameObject*>& deactivated) {
    // Setting a child active under an inactive parent gives false here, so its state does not
    // change and no callback runs until the parent comes up.
    const bool nowActive = parentActive && object.m_activeSelf;
    if (nowActive != object.m_activeInHierarchy) {
        object.m_activeInHierarchy = nowActive;
        (nowActive ? activated : deactivated).push_back(&object);
    }
    for (Transform* child : object.transform().children()) {
        RefreshActive(child->gameObject(), nowActive, activated, deactivated);
    }
}

void World::ApplyActivationChanges(const std::vector<GameObject*>& activated,
                                   const std::vector<GameObject*>& deactivated) {
    for (GameObject* object : deactivated) {
        DeactivateObject(*object);
    }
    if (activated.empty()) {
        return;
    }
    // An open build scope holds back activation only; the OnDisable calls above have already run.
    if (m_buildDepth > 0) {
        for (GameObject* object : activated) {
            m_pendingAwake.emplace_back(object);
        }
        return;
    }
    std::vector<Component*> components;
    for (GameObject* object : activated) {
        for (const auto& component : object->componentStorage()) {
            if (!IsTransform(*component)) {
                // Components that are already awake are passed on too; for them ActivateComponent
                // skips Awake and goes straight to OnEnable.
                components.push_back(component.get());
            }
        }
    }
    ActivateComponents(std::move(components));
}

void World::DeactivateObject(GameObject& object) {
    for (const auto& component : object.componentStorage()) {
        Component& c = *component;
        // Deactivating an object ends the routines of all its components, even disabled ones.
        // SetComponentEnabled, by contrast, leaves routines running.
        m_scheduler.StopRoutinesOf(c);
        if (c.m_enableCalled) {
            c.m_enableCalled = false;
            LeaveFrameLists(c);
            SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.m_enabled == enabled) {
        return;
    }
    component.m_enabled = enabled;
    // Before Awake only the flag is stored, and ActivateComponent reads it later: a component
    // disabled early still gets Awake but no OnEnable.
    if (component.IsDestroyRequested() || !component.m_awoken) {
        return;
    }
    if (enabled) {
        ActivateComponent(component);
    } else if (component.m_enableCalled) {
        component.m_enableCalled = false;
        LeaveFrameLists(component);
        SafeCall(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::RequestDestroy(Object& object) {
    if (object.m_destroyRequested) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        MarkDestroyed(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (IsTransform(*component)) {
            Debug::LogWarning("A transform cannot be destroyed on its own; destroy its object instead.");
            return;
        }
        MarkDestroyed(*component);
    }
}

void World::RequestDestroy(Object& object, float delaySeconds) {
    // A zero or negative delay marks the object at once instead of waiting for EndOfFrame to look
    // at the clock.
    if (delaySeconds <= 0.0f) {
        RequestDestroy(object);
        return;
    }
    // With the clock at 10.0 and a delay of 2.5 the due time is 12.5; the first EndOfFrame at or
    // after it both marks and frees the target.
    m_delayedDestroys.push_back({Ref<Object>(&object), Time::timeAsDouble() + delaySeconds});
}

void World::MarkDestroyed(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* each : subtree) {
        each->m_destroyRequested = true;
        for (const auto& component : each->componentStorage()) {
            component->m_destroyRequested = true;
            m_scheduler.StopRoutinesOf(*component);
        }
    }
    // Only the top object is queued, since TearDown collects the subtree again.
    m_destroyedObjects.push_back(&object);
}

void World::MarkDestroyed(Component& component) {
    component.m_destroyRequested = true;
    m_scheduler.StopRoutinesOf(component);
    m_destroyedComponents.push_back(&component);
}

void World::MarkPersistent(GameObject& object) {
    Transform& root = object.transform().root();
    // Only the root is changed, because scene teardown and VisitObjects read the handle from roots
    // alone; children share their root's fate.
    root.gameObject().m_sceneHandle = kPersistentScene;
}

void World::AfterReparent(Transform& transform) {
    GameObject& object = transform.gameObject();
    if (!transform.parent()) {
        // A new root joins the active scene, even when it was just detached from a persistent one.
        object.m_sceneHandle = m_activeScene;
    }
    RefreshActivation(object);
}

void World::InsertInOrder(std::vector<Component*>& list, Component& component) {
    // A newly attached component has the highest index, so it goes behind all others of equal
    // execution order.
    list.insert(std::upper_bound(list.begin(), list.end(), &component, ByOrder), &component);
}

void World::JoinFrameLists(Component& component) {
    for (const auto& [list, callback] : FrameLists()) {
        const auto place = std::lower_bound(list->begin(), list->end(), &component, ByOrder);
        // A component joins unless Inherits already rules the callback out; RunFrameCallback
        // removes it later if it turns out not to have it. The second test prevents a double
        // entry.
        if (!component.Inherits(callback) && (place == list->end() || *place != &component)) {
            list->insert(place, &component);
        }
    }
    ++m_listChanges;
}

void World::LeaveFrameLists(Component& component) {
    for (const auto& entry : FrameLists()) {
        std::vector<Component*>& list = *entry.first;
        // The search relies on ExecutionOrder returning the same value for as long as the
        // component is listed; otherwise it would miss the entry.
        const auto place = std::lower_bound(list.begin(), list.end(), &component, ByOrder);
        if (place != list.end() && *place == &component) {
            list.erase(place);
        }
    }
    ++m_listChanges;
}

template <typename Fn>
void World::ForEachBehaviour(std::vector<Component*>& list, Fn&& fn) {
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        // A component gets no frame callback until its Start has run, even though it joined the
        // lists on enabling.
        if (!component->m_enableCalled || !component->m_started || component->m_destroyRequested) {
            continue;
        }
        const uint64_t changes = m_listChanges;
        // Copied before the call, because the component may be freed by the time its place is
        // needed.
        const std::pair key{component->m_order, component->m_creationIndex};
        fn(*component);
        if (m_listChanges != changes) {
            // The list moved under us (and the component may be gone): carry on after its place in the order.
            const auto next = std::upper_bound(list.begin(), list.end(), key, [](const auto& k, const Component* c) {
                return k < std::pair{c->m_order, c->m_creationIndex};
            });
            // Say indexes 1, 2, 3 share an order and 2 is running at i = 1 when 1 is removed. The
            // search gives position 1, i becomes 0, and the loop moves on to 3 instead of skipping
            // it. At position 0 the subtraction wraps, and the loop's increment brings i back to
            // 0.
            i = static_cast<size_t>(next - list.begin()) - 1;
        }
    }
}

template <typename Fn>
void World::RunFrameCallback(std::vector<Component*>& list, Component::FrameCallback callback, Fn&& fn) {
    bool inherited = false;
    ForEachBehaviour(list, [&](Component& c) {
        const uint64_t changes = m_listChanges;
        fn(c);
        // Only read c when nothing was torn down meanwhile; a missed one is dropped next time.
        inherited = inherited || (m_listChanges == changes && c.Inherits(callback));
    });
    if (inherited) {
        // The sweep waits until the pass is over, and is skipped entirely when no such component
        // was seen.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Component* c) { return c->Inherits(callback); }),
                   list.end());
        ++m_listChanges;
    }
}

void World::RunPendingStarts() {
    // A Start may create components that need Start themselves; they run in a later round of this
    // same call, after the whole current batch, whatever their execution order.
    while (!m_pendingStart.empty()) {
        std::vector<Ref<Component>> pending;
        pending.swap(m_pendingStart);
        std::vector<Component*> ready;
        for (const Ref<Component>& ref : pending) {
            if (Component* component = ref.get()) {
                component->m_startPending = false;
                ready.push_back(component);
            }
        }
        std::sort(ready.begin(), ready.end(), ByOrder);
        for (Component* component : ready) {
            // Checked again here because an earlier Start in the batch may have disabled or
            // destroyed this component.
            if (component->m_enableCalled && !component->m_started && !component->m_destroyRequested) {
                component->m_started = true;
                SafeCall(*component, "Start", [&] { component->Start(); });
            }
        }
    }
}

void World::FixedUpdate() {
    RunFrameCallback(m_fixedUpdaters, Component::kFixedUpdate,
                     [](Component& c) { SafeCall(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void World::Update() {
    RunFrameCallback(m_updaters, Component::kUpdate, [](Component& c) { SafeCall(c, "Update", [&] { c.Update(); }); });
}

void World::LateUpdate() {
    RunFrameCallback(m_lateUpdaters, Component::kLateUpdate,
                     [](Component& c) { SafeCall(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void World::BroadcastApplicationPause(bool paused) {
    // Walks all behaviours rather than a frame list, but disabled or unstarted components are
    // still passed over.
    ForEachBehaviour(m_behaviours, [paused](Component& c) {
        SafeCall(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void World::BroadcastApplicationQuit() {
    ForEachBehaviour(m_behaviours,
                     [](Component& c) { SafeCall(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void World::EndOfFrame() {
    const double now = Time::timeAsDouble();
    std::vector<DelayedDestroy> due;
    for (auto it = m_delayedDestroys.begin(); it != m_delayedDestroys.end();) {
        // The target was already freed some other way, so its entry is dropped.
        if (!it->target) {
            it = m_delayedDestroys.erase(it);
        } else if (it->dueTime <= now) {
            due.push_back(*it);
            it = m_delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    for (const DelayedDestroy& entry : due) {
        if (Object* target = entry.target.get()) {
            RequestDestroy(*target);
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left marked.
    while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        // Swapped out so that marks made by OnDestroy land in fresh lists for the next round.
        objects.swap(m_destroyedObjects);
        components.swap(m_destroyedComponents);
        TearDown(std::move(objects), std::move(components));
    }
}

// All callbacks run before anything is freed, so an OnDestroy can still use the other objects that
// are ending with it.
void World::TearDown(std::vector<GameObject*> roots, std::vector<Component*> components) {
    std::vector<GameObject*> objects;
    for (GameObject* root : roots) {
        CollectSubtree(*root, objects);
    }
    std::vector<Component*> ending = components;
    for (GameObject* object : objects) {
        for (const auto& component : object->componentStorage()) {
            if (!IsTransform(*component)) {
                ending.push_back(component.get());
            }
        }
    }
    std::sort(ending.begin(), ending.end(), ByOrder);
    // A component appears twice when both it and its object were marked, or when a child was
    // marked before its parent.
    ending.erase(std::unique(ending.begin(), ending.end()), ending.end());
    for (Component* component : ending) {
        if (component->m_enableCalled) {
            component->m_enableCalled = false;
            SafeCall(*component, "OnDisable", [&] { component->OnDisable(); });
        }
        // A component that never had Awake gets no OnDestroy either.
        if (component->m_awoken && !component->m_destroyCalled) {
            component->m_destroyCalled = true;
            SafeCall(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }

    // Free: components on surviving objects first, then whole objects.
    const auto isEnding = [&](const Component* c) {
        return std::binary_search(ending.begin(), ending.end(), c, ByOrder);
    };
    // One sweep replaces a LeaveFrameLists call per component. It must come before the freeing,
    // since ByOrder reads the components it compares.
    for (std::vector<Component*>* list : {&m_behaviours, &m_fixedUpdaters, &m_updaters, &m_lateUpdaters}) {
        list->erase(std::remove_if(list->begin(), list->end(), isEnding), list->end());
    }
    ++m_listChanges;
    for (Component* component : components) {
        auto& storage = component->gameObject().m_components;
        storage.erase(std::remove_if(storage.begin(), storage.end(),
                                     [&](const std::unique_ptr<Component>& c) { return c.get() == component; }),
                      storage.end());
    }
    for (GameObject* root : roots) {
        // Removes the root from a surviving parent's children, which would otherwise keep a
        // pointer to a freed transform.
        root->transform().DetachFromParent();
    }
    // Sorted by address only to make the lookup below quick; m_objects itself keeps its creation
    // order.
    std::sort(objects.begin(), objects.end());
    m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                                   [&](const std::unique_ptr<GameObject>& o) {
                                       return std::binary_search(objects.begin(), objects.end(), o.get());
                                   }),
                    m_objects.end());
}

void World::DestroySceneObjects() {
    for (const auto& object : m_objects) {
        // Testing roots is enough, as MarkDestroyed takes the whole subtree along.
        if (!object->transform().parent() && object->m_sceneHandle != kPersistentScene && !object->m_destroyRequested) {
            MarkDestroyed(*object);
        }
    }
    EndOfFrame();
}

void World::DestroyEverything() {
    for (const auto& object : m_objects) {
        if (!object->transform().parent() && !object->m_destroyRequested) {
            MarkDestroyed(*object);
        }
    }
    m_delayedDestroys.clear();
    EndOfFrame();
    // Cleared after the teardown, so that whatever the OnDestroy callbacks scheduled or queued
    // goes too.
    m_scheduler.Clear();
    m_pendingStart.clear();
    m_pendingAwake.clear();
}

void World::VisitObjects(bool includeInactive, const std::function<void(const GameObject&)>& visitor) const {
    for (const int scene : {m_activeScene, static_cast<int>(kPersistentScene)}) {
        for (const auto& object : m_objects) {
            if (!object->transform().parent() && object->m_sceneHandle == scene) {
                object->Visit(includeInactive, visitor);
            }
        }
        // When the active scene is itself the persistent one, a second pass would visit the same
        // roots again.
        if (m_activeScene == kPersistentScene) {
            break;
        }
    }
}
