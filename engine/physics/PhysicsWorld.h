#pragma once
// The engine's collision world: colliders, character motors, queries and contact events.
//
// One physics step (an EnginePhase::FixedStep hook, so it runs after FixedUpdate) does, in order:
// bring every collider whose transform chain changed to its transform's pose (the colliders hear of
// changes from their transforms, so the others are not visited); move each enabled motor, in
// creation order; then send trigger events, then collision events. Only triggers that moved, or
// that something moved near or out of, are tested again; the others keep what they found.
//
// Trigger events: a trigger collider and any other collider of another object that overlap
// make a pair. OnTriggerEnter(other) goes to every component of both objects when the pair
// starts overlapping, OnTriggerExit(other) when it stops. A collider that leaves the world
// while inside a trigger (disabled, its object deactivated or destroyed) ends its pairs at
// once with OnTriggerExit, so counts kept by zones stay right; the exit is delivered only to
// components that are still active and not being destroyed. A collider that comes back and
// still overlaps enters again at the next step.
//
// Collision events: a motor's capsule touching a solid (non-trigger) collider in its step makes
// a contact; OnCollisionEnter goes to both objects when the contact starts and OnCollisionExit
// when a step passes without it (or when either collider leaves the world).

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class btCollisionWorld;
class btCollisionConfiguration;
class btDispatcher;
struct btDbvtBroadphase;
struct btDbvtProxy;
class btVector3;
class btOverlappingPairCache;
class btCollisionObject;
class btConvexShape;
class Collider;
class ICharacterMotor;

// What a convex sweep met first.
struct SweepHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

// One penetration found by an overlap test: push the shape by normal * depth to separate.
struct OverlapContact {
    Collider* collider = nullptr;
    Vector3 normal{0.0f};
    float depth = 0.0f;
};

class PhysicsWorld : public EngineService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world, made on first use.
    static PhysicsWorld& Get();
    // Null when nothing made it in the running engine (or there is none).
    static PhysicsWorld* Find();

    // One physics step of deltaTime seconds (the engine calls it; tests may too).
    void Step(float deltaTime);

    // Registration, done by the components themselves.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Brings one collider to its transform's pose and shape, and a registered one's place in the
    // broadphase with it (after a shape change, or a motor moving its object).
    void UpdateCollider(Collider& collider);
    // A registered collider became a trigger or stopped being one.
    void TriggerChanged(Collider& collider);
    // A registered collider's transform chain changed: it is brought to its pose before the next
    // step or query.
    void PoseChanged(Collider& collider);
    void AddMotor(ICharacterMotor& motor);
    void RemoveMotor(ICharacterMotor& motor);

    // Queries. filter (optional) may refuse colliders on top of the mask and trigger rules.
    using ColliderFilter = std::function<bool(Collider&)>;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                 bool hitTriggers, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask layerMask, bool hitTriggers);
    // Sweeps shape from one pose to another; solid colliders only. ignore is never hit.
    bool SweepConvex(const btConvexShape& shape, const Vector3& from, const Vector3& to, const Quaternion& rotation,
                     LayerMask layerMask, const btCollisionObject* ignore, const ColliderFilter& filter, SweepHit& hit);
    // Penetrations of the object at its current pose with solid colliders.
    std::vector<OverlapContact> Penetrations(btCollisionObject& object, LayerMask layerMask,
                                             const ColliderFilter& filter);
    // Solid colliders touching or inside the object at its current pose, each once.
    std::vector<Collider*> Touching(btCollisionObject& object, LayerMask layerMask, const ColliderFilter& filter);

    // A motor reports a solid collider it touched during its step.
    void ReportContact(Collider& self, Collider& other, const Vector3& point, const Vector3& normal);

    // Whether the broadphase box of any collider that a query with this mask sees touches the box: when
    // none does, no ray within it can hit anything. Brings the colliders to their poses first, as a query does.
    bool AnyBoundsTouch(const Vector3& min, const Vector3& max, LayerMask layerMask, bool hitTriggers);

    // For callers that keep a query's answer while nothing it depends on changed. Every change that may
    // alter what a query finds (a collider added, removed, moved, reshaped, made a trigger or not, an
    // object's layer changed) gets a number from one counter, with the box it happened in.
    // The newest number handed out: remember it with an answer. A change not yet brought in (a transform
    // moved since the last query) gets a later one.
    uint64_t LatestChange() const { return m_latestChange; }
    // Whether a change numbered after since touched the box (a world-space box; anything when the changes
    // since are too many to tell). Brings the colliders to their poses first.
    bool ChangedWithin(uint64_t since, const Vector3& min, const Vector3& max);

private:
    using Pair = std::pair<uint64_t, uint64_t>;  // instance ids, smaller first
    struct PairState {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    struct ContactState {
        Ref<Collider> self;
        Ref<Collider> other;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
        bool touchedThisStep = false;
        bool entered = false;
    };

    // Brings every collider whose shape or transform chain changed to its transform's pose.
    void SyncColliders();
    void RunMotors(float deltaTime);
    void UpdateTriggers();
    void UpdateCollisions();
    void EndPairsOf(Collider& collider);
    // Whether a trigger's overlaps may differ from those it found last.
    bool TriggerNeedsTest(Collider& trigger) const;
    void NoteMoved(Collider& collider);

    std::unique_ptr<btCollisionConfiguration> m_configuration;
    std::unique_ptr<btDispatcher> m_dispatcher;
    std::unique_ptr<btOverlappingPairCache> m_pairCache;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btCollisionWorld> m_world;
    std::vector<Collider*> m_colliders;     // registered, in registration order
    std::vector<Collider*> m_triggers;      // the registered triggers, in registration order
    std::vector<Collider*> m_posesChanged;  // told of a transform change; stale when no longer poseDirty
    std::vector<Collider*> m_untracked;     // under a transform whose changes are not all told: read every time
    std::vector<Collider*> m_moved;         // posed anew, added or changed kind since the last trigger update
    std::map<const Collider*, std::vector<Ref<Collider>>> m_triggerFound;  // what each trigger touched last
    std::vector<ICharacterMotor*> m_motors;                                // enabled, in creation order
    uint64_t m_motorChanges = 0;                                           // motors added or removed, ever
    std::map<Pair, PairState> m_triggerPairs;
    std::map<Pair, ContactState> m_contacts;
    bool m_treeChanged = false;  // colliders came or went since the broadphase tree was last rebuilt

    // The broadphase leaves in a box around the last sweep or contact test, in the trees' own walking
    // order. A motor's queries in one step all fall in a small box, so the moving tree is walked once per
    // step instead of once per query, and the still tree once per few steps of each motor; anything that
    // changes a tree makes its list stale.
    struct LeafLists;
    const std::vector<btDbvtProxy*>& LeavesAround(const btVector3& min, const btVector3& max);
    void TreeMayChange() { ++m_treeVersion; }
    void StillTreeMayChange() { ++m_stillTreeVersion; }
    // Bullet's box of a collider brought to its pose, noting which of the trees that changes.
    void UpdateAabb(Collider& collider);
    // Bullet's contact test of one object against the listed leaves (a callback of Bullet's contact results).
    template <class Callback>
    void ContactTest(btCollisionObject& object, Callback& collector);
    std::unique_ptr<LeafLists> m_leafLists;
    // The boxes of the latest changes, by their number modulo the size; older ones are forgotten.
    struct ChangedBox {
        uint64_t change = 0;
        Vector3 min{0.0f};
        Vector3 max{0.0f};
    };
    static constexpr size_t kChangedBoxes = 256;
    void NoteChanged(const Vector3& min, const Vector3& max);
    void NoteChanged(const btCollisionObject& body);  // in its broadphase box
    std::unique_ptr<ChangedBox[]> m_changedBoxes = std::make_unique<ChangedBox[]>(kChangedBoxes);
    uint64_t m_latestChange = 0;
    uint64_t m_layerChangesSeen = 0;
    uint64_t m_treeVersion = 0;
    uint64_t m_stillTreeVersion = 0;
    const ICharacterMotor* m_queryingMotor = nullptr;  // whose step is running
    ListenerToken m_hook = 0;
};
