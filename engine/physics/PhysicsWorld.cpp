#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/physics/PhysicsConvert.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_map>

namespace {

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The common filter of every query: live, on a wanted layer, a trigger only when triggers are wanted.
bool Accepts(const Collider* collider, LayerMask layerMask, bool hitTriggers) {
    // The layer first: it turns away most of what a character's sweep meets (other characters).
    return collider && layerMask.Contains(collider->gameObject().layer()) && (hitTriggers || !collider->isTrigger()) &&
           collider->participates();
}

// A ray callback of Bullet's (closest or all hits) that sees only what Accepts lets through.
template <typename Base>
struct FilteredRay : Base {
    FilteredRay(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers)
        : Base(from, to), layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(ColliderOf(proxy), layerMask, hitTriggers);
    }
    LayerMask layerMask;
    bool hitTriggers;
};

// The ends of a capsule's segment in world space; false for any other shape.
bool CapsuleSegment(const btCollisionShape& shape, const btTransform& pose, btVector3& a, btVector3& b,
                    btScalar& radius) {
    const auto* capsule = dynamic_cast<const btCapsuleShape*>(&shape);
    if (!capsule) {
        return false;
    }
    const btVector3 half = pose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    a = pose.getOrigin() - half;
    b = pose.getOrigin() + half;
    radius = capsule->getRadius();
    return true;
}

// Whether one of a box's face planes keeps every point given, grown by radius, more than a hair
// away from the box: then a capsule through those points cannot touch it, and Bullet's far dearer
// GJK query is skipped. Anything closer, or any other shape, goes to Bullet as before.
bool BoxFaceSeparates(const btCollisionObject& object, const btVector3* points, int count, btScalar radius) {
    // Wider than the distance at which Bullet's casts already count a hit (a millimetre).
    constexpr btScalar kHair = 5e-3f;
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return false;
    }
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    const btTransform& pose = object.getWorldTransform();
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 direction = pose.getBasis().getColumn(axis);
        const btScalar centre = direction.dot(pose.getOrigin());
        btScalar low = BT_LARGE_FLOAT;
        btScalar high = -BT_LARGE_FLOAT;
        for (int i = 0; i < count; ++i) {
            const btScalar along = direction.dot(points[i]) - centre;
            low = std::min(low, along);
            high = std::max(high, along);
        }
        if (low - radius > half[axis] + kHair || high + radius < -half[axis] - kHair) {
            return true;
        }
    }
    return false;
}

// The capsule's segment, where it starts and ends a motion, for the quick rejection above.
struct CapsuleMotion {
    btVector3 points[4];
    btVector3 motion{0, 0, 0};
    int count = 0;
    btScalar radius = 0;

    CapsuleMotion(const btCollisionShape& shape, const btTransform& from, const btVector3& move) : motion(move) {
        if (CapsuleSegment(shape, from, points[0], points[1], radius)) {
            points[2] = points[0] + motion;
            points[3] = points[1] + motion;
            count = motion.isZero() ? 2 : 4;
        }
    }
    bool Misses(const btBroadphaseProxy* proxy) const {
        return count > 0 &&
               BoxFaceSeparates(*static_cast<const btCollisionObject*>(proxy->m_clientObject), points, count, radius);
    }
};

// Where a capsule moving straight along one of a box's axes first meets the box, when that is
// certain without Bullet: the capsule's point nearest the facing face reaches the face's plane
// inside the flat of the face, so nothing of the box (all behind that plane) is met before. Answers false when
// it cannot tell (anything else, or the capsule already within a millimetre of the plane); otherwise
// hit says whether they meet within the motion, and fraction where.
struct FaceHit {
    bool hit = false;
    btScalar fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

bool SweepOntoBoxFace(const btCollisionObject& object, const CapsuleMotion& capsule, FaceHit& result) {
    constexpr btScalar kParallel = 1e-6f;   // of the motion's length, off the axis at most
    constexpr btScalar kNearPlane = 1e-3f;  // closer than this goes to Bullet, whose contacts count there
    const btCollisionShape* shape = object.getCollisionShape();
    if (capsule.count != 4 || !shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return false;
    }
    const auto* box = static_cast<const btBoxShape*>(shape);
    const btVector3 half = box->getHalfExtentsWithMargin();
    // Bullet rounds a box's edges by its margin: a face is flat only this far from its centre.
    const btVector3 flat = half - btVector3(box->getMargin(), box->getMargin(), box->getMargin());
    const btTransform& pose = object.getWorldTransform();
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 move = capsule.motion * basis;  // in the box's axes
    const btScalar length = move.length();
    const int axis = move.absolute().maxAxis();
    for (int other = 0; other < 3; ++other) {
        if (other != axis && std::abs(move[other]) > kParallel * length) {
            return false;
        }
    }
    const btScalar side = move[axis] < 0 ? 1 : -1;  // the face met is on this side of the box
    const btVector3 normal = basis.getColumn(axis) * side;
    const btVector3& a = capsule.points[0];
    const btVector3& b = capsule.points[1];
    const btVector3 nearest = (normal.dot(a) <= normal.dot(b) ? a : b) - normal * capsule.radius;
    const btVector3 local = (nearest - pose.getOrigin()) * basis;
    for (int other = 0; other < 3; ++other) {
        if (other != axis && std::abs(local[other]) > flat[other]) {
            return false;
        }
    }
    const btScalar gap = side * local[axis] - half[axis];
    if (gap < kNearPlane) {
        return false;
    }
    const btScalar speed = std::abs(move[axis]);
    result.hit = gap <= speed;
    if (result.hit) {
        result.fraction = gap / speed;
        result.point = nearest + capsule.motion * result.fraction;
        result.normal = normal;
    }
    return true;
}

// A capsule's box about its centre, for a sweep that keeps its turn: Bullet's box of a turning shape
// (calculateTemporalAabb) then differs from the still one only by the rounding of the turn it reads from
// the two poses, which the padding covers many times over. False for any other shape.
bool SweptCapsuleBox(const btConvexShape& shape, const btMatrix3x3& basis, btVector3& min, btVector3& max) {
    constexpr btScalar kPadding = 1e-2f;
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) {
        return false;
    }
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 half(capsule.getRadius(), capsule.getRadius(), capsule.getRadius());
    half[capsule.getUpAxis()] += capsule.getHalfHeight();
    const btMatrix3x3 turned = basis.absolute();
    const btVector3 extent = half.dot3(turned[0], turned[1], turned[2]) + btVector3(kPadding, kPadding, kPadding);
    min = -extent;
    max = extent;
    return true;
}

// A hit at a fraction of a ray of the given length along unit, facing back along the ray.
RaycastHit RayHit(const btCollisionObject* object, const Vector3& origin, const Vector3& unit, float length,
                  btScalar fraction, const btVector3& normal) {
    RaycastHit hit;
    hit.collider = ColliderOf(object);
    hit.distance = fraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = Vec3::Normalize(FromBullet(normal));
    if (glm::dot(hit.normal, unit) > 0.0f) {
        hit.normal = -hit.normal;  // the back of a mesh triangle
    }
    return hit;
}

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, LayerMask mask,
                 const btCollisionObject* skip, const PhysicsWorld::ColliderFilter& accept)
        : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()),
          motion(shape, from, to.getOrigin() - from.getOrigin()), layerMask(mask), ignore(skip), filter(accept) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == ignore) {
            return false;
        }
        Collider* collider = ColliderOf(proxy);
        if (!Accepts(collider, layerMask, false) || motion.Misses(proxy) || (filter && !filter(*collider))) {
            return false;
        }
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        FaceHit face;
        if (!SweepOntoBoxFace(*object, motion, face)) {
            return true;  // Bullet's own query decides
        }
        if (face.hit && face.fraction < m_closestHitFraction) {
            // Bullet asks through a const hook; the closest hit so far is this callback's own state.
            auto& self = const_cast<ClosestSweep&>(*this);
            btCollisionWorld::LocalConvexResult result(object, nullptr, face.normal, face.point, face.fraction);
            self.ClosestConvexResultCallback::addSingleResult(result, true);
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the shape moves away from (or along) does not block; touching it is not a hit.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) {
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    CapsuleMotion motion;
    LayerMask layerMask;
    const btCollisionObject* ignore;
    const PhysicsWorld::ColliderFilter& filter;
};

// Collects the colliders touching or inside one object (Bullet's contact threshold stays 0).
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    ContactCollector(const btCollisionObject& self, LayerMask mask, bool triggers,
                     const PhysicsWorld::ColliderFilter* accept = nullptr)
        : object(&self), layerMask(mask), hitTriggers(triggers), filter(accept),
          shape(*self.getCollisionShape(), self.getWorldTransform(), btVector3(0, 0, 0)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == object) {
            return false;
        }
        Collider* collider = ColliderOf(proxy);
        return Accepts(collider, layerMask, hitTriggers) && !shape.Misses(proxy) &&
               (!filter || !*filter || (*filter)(*collider));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        const bool selfIsFirst = wrap0->getCollisionObject() == object;
        const btCollisionObject* other = selfIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        if (point.getDistance() > m_closestDistanceThreshold) {
            return 0;
        }
        const btVector3 normal = selfIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        contacts.push_back({ColliderOf(other), FromBullet(normal), -point.getDistance()});
        return 0;
    }
    const btCollisionObject* object;
    LayerMask layerMask;
    bool hitTriggers;
    const PhysicsWorld::ColliderFilter* filter;
    CapsuleMotion shape;
    std::vector<OverlapContact> contacts;
};

std::pair<uint64_t, uint64_t> KeyOf(const Collider& a, const Collider& b) {
    const uint64_t x = a.GetInstanceID();
    const uint64_t y = b.GetInstanceID();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

bool CanReceive(const Component& component) {
    return component.IsAlive() && !component.IsDestroyRequested() && component.gameObject().activeInHierarchy() &&
           !component.gameObject().IsDestroyRequested();
}

// Calls fn on every component of the collider's object that can still take callbacks.
template <typename Fn>
void SendToObject(const Ref<Collider>& collider, const char* what, Fn fn) {
    if (!collider) {
        return;
    }
    for (Component* component : collider->gameObject().components()) {
        if (!CanReceive(*component)) {
            continue;
        }
        GuardedCall({what, component}, [&] { fn(*component); });
    }
}

void SendTriggerEnter(const Ref<Collider>& a, const Ref<Collider>& b) {
    SendToObject(a, "OnTriggerEnter", [&](Component& c) {
        if (b)
            c.OnTriggerEnter(b.get());
    });
    SendToObject(b, "OnTriggerEnter", [&](Component& c) {
        if (a)
            c.OnTriggerEnter(a.get());
    });
}

void SendTriggerExit(const Ref<Collider>& a, const Ref<Collider>& b) {
    SendToObject(a, "OnTriggerExit", [&](Component& c) {
        if (b)
            c.OnTriggerExit(b.get());
    });
    SendToObject(b, "OnTriggerExit", [&](Component& c) {
        if (a)
            c.OnTriggerExit(a.get());
    });
}

template <typename Member>
void SendCollision(const Ref<Collider>& self, const Ref<Collider>& other, const Vector3& point, const Vector3& normal,
                   const char* what, Member member) {
    SendToObject(self, what, [&](Component& c) {
        if (other)
            (c.*member)(Collision{other.get(), point, normal});
    });
    SendToObject(other, what, [&](Component& c) {
        if (self)
            (c.*member)(Collision{self.get(), point, -normal});
    });
}

}  // namespace

namespace {
// The leaves of one of the broadphase's two trees in a box, in the tree's walking order.
struct Neighbourhood {
    btDbvtVolume box;
    uint64_t version = 0;
    bool valid = false;
    std::vector<btDbvtProxy*> leaves;
};
// How far the box of listed leaves reaches past the query that listed them: a step's later queries
// (the move after the ground probe, the slide along a wall) stay inside it, and for the still tree, which
// changes rarely, the next few steps' queries of the same motor as well.
constexpr btScalar kNeighbourhoodMargin = 1.5f;

struct LeafLister : btDbvt::ICollide {
    explicit LeafLister(std::vector<btDbvtProxy*>& into) : leaves(into) {}
    void Process(const btDbvtNode* leaf) override { leaves.push_back(static_cast<btDbvtProxy*>(leaf->data)); }
    std::vector<btDbvtProxy*>& leaves;
};

// Brings a list of one tree's leaves around a box up to date; true when it was walked anew.
bool Refresh(Neighbourhood& near, btDbvt& tree, uint64_t version, const btVector3& min, const btVector3& max) {
    if (near.valid && near.version == version && near.box.Contain(btDbvtVolume::FromMM(min, max))) {
        return false;
    }
    const btVector3 margin(kNeighbourhoodMargin, kNeighbourhoodMargin, kNeighbourhoodMargin);
    near.box = btDbvtVolume::FromMM(min - margin, max + margin);
    near.version = version;
    near.valid = true;
    near.leaves.clear();
    // The walk of Bullet's own box query (depth first, second child first). A wider box lists more leaves
    // but keeps their order, and each query tests every listed leaf itself, so results are the same.
    LeafLister lister(near.leaves);
    tree.collideTV(tree.m_root, near.box, lister);
    return true;
}
}  // namespace

// What the last query listed: the moving tree's leaves, then the still tree's, as Bullet walks them.
// The still tree's are kept per motor, so each motor walks that tree only when it leaves its box.
struct PhysicsWorld::LeafLists {
    Neighbourhood moving;
    Neighbourhood stillShared;  // for queries outside a motor's step
    std::unordered_map<const ICharacterMotor*, Neighbourhood> stillPerMotor;
    const Neighbourhood* stillUsed = nullptr;
    std::vector<btDbvtProxy*> both;
};

const std::vector<btDbvtProxy*>& PhysicsWorld::LeavesAround(const btVector3& min, const btVector3& max) {
    if (!m_leafLists) {
        m_leafLists = std::make_unique<LeafLists>();
    }
    LeafLists& lists = *m_leafLists;
    Neighbourhood& still = m_queryingMotor ? lists.stillPerMotor[m_queryingMotor] : lists.stillShared;
    const bool movingWalked = Refresh(lists.moving, m_broadphase->m_sets[0], m_treeVersion, min, max);
    const bool stillWalked = Refresh(still, m_broadphase->m_sets[1], m_stillTreeVersion, min, max);
    if (movingWalked || stillWalked || lists.stillUsed != &still) {
        // Bullet's queries walk the moving tree first, then the still one.
        lists.stillUsed = &still;
        lists.both.assign(lists.moving.leaves.begin(), lists.moving.leaves.end());
        lists.both.insert(lists.both.end(), still.leaves.begin(), still.leaves.end());
    }
    return lists.both;
}

PhysicsWorld::PhysicsWorld()
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_pairCache(std::make_unique<btNullPairCache>()),
      m_broadphase(std::make_unique<btDbvtBroadphase>(m_pairCache.get())),
      m_world(std::make_unique<btCollisionWorld>(m_dispatcher.get(), m_broadphase.get(), m_configuration.get())) {
    m_world->setForceUpdateAllAabbs(false);
    // Overlapping pairs are never kept (queries walk the tree themselves), so moving a collider
    // need not search the tree for the pairs it would make.
    m_broadphase->m_deferedcollide = true;
    m_hook = Engine::Get().AddHook(EnginePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine* engine = Engine::Find()) {
        engine->RemoveHook(m_hook);
    }
    for (Collider* collider : m_colliders) {
        m_world->removeCollisionObject(&collider->body());
    }
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::RunningService<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::FindRunningService<PhysicsWorld>(); }

void PhysicsWorld::Step(float deltaTime) {
    SyncColliders();
    RunMotors(deltaTime);
    UpdateTriggers();
    UpdateCollisions();
}

void PhysicsWorld::SyncColliders() {
    if (GameObject::LayerChanges() != m_layerChangesSeen) {
        // Objects do not say which of them changed layer: it counts as a change everywhere.
        m_layerChangesSeen = GameObject::LayerChanges();
        NoteChanged(Vector3(-std::numeric_limits<float>::infinity()), Vector3(std::numeric_limits<float>::infinity()));
    }
    if (m_treeChanged) {
        // Two rounds of the broadphase's own staging move every collider that kept still since it
        // came into its tree of still ones, so sweeps and rays walk the few that move apart from
        // the many that never do; then both trees are rebuilt balanced (colliders added one by one
        // make deep trees). A still collider that moves again goes back to the moving tree.
        m_treeChanged = false;
        TreeMayChange();
        StillTreeMayChange();
        m_broadphase->collide(m_dispatcher.get());
        m_broadphase->collide(m_dispatcher.get());
        m_broadphase->optimize();
    }
    std::vector<Collider*> changed;
    changed.swap(m_posesChanged);
    for (Collider* collider : changed) {
        if (!collider->poseDirty()) {
            continue;  // read since, or listed twice
        }
        if (collider->SyncPose()) {
            UpdateAabb(*collider);
            NoteMoved(*collider);
        }
        // A change of parent may have put it under an untracked transform or taken it out.
        const bool tracked = collider->transform().ChainTracked();
        const auto listed = std::find(m_untracked.begin(), m_untracked.end(), collider);
        if (!tracked && listed == m_untracked.end()) {
            m_untracked.push_back(collider);
        } else if (tracked && listed != m_untracked.end()) {
            m_untracked.erase(listed);
        }
    }
    for (Collider* collider : m_untracked) {
        if (collider->SyncPoseIfMoved()) {
            UpdateAabb(*collider);
            NoteMoved(*collider);
        }
    }
}

void PhysicsWorld::UpdateAabb(Collider& collider) {
    TreeMayChange();
    // A still collider that moves goes back to the moving tree.
    const auto* proxy = static_cast<const btDbvtProxy*>(collider.body().getBroadphaseHandle());
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) {
        StillTreeMayChange();
    }
    if (proxy) {
        // Where it was counts as much as where it goes.
        NoteChanged(FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax));
    }
    m_world->updateSingleAabb(&collider.body());
    NoteChanged(collider.body());
}

void PhysicsWorld::NoteChanged(const Vector3& min, const Vector3& max) {
    ChangedBox& box = m_changedBoxes[++m_latestChange % kChangedBoxes];
    box.change = m_latestChange;
    box.min = min;
    box.max = max;
}

void PhysicsWorld::NoteChanged(const btCollisionObject& body) {
    if (const btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
        NoteChanged(FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax));
    }
}

bool PhysicsWorld::AnyBoundsTouch(const Vector3& min, const Vector3& max, LayerMask layerMask, bool hitTriggers) {
    SyncColliders();
    struct Probe : btBroadphaseAabbCallback {
        btVector3 min;
        btVector3 max;
        LayerMask layerMask;
        bool hitTriggers = false;
        bool touched = false;
        bool process(const btBroadphaseProxy* proxy) override {
            // The trees' boxes are grown for moving leaves: the proxy's own box is the collider's.
            touched = touched || (TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, min, max) &&
                                  Accepts(ColliderOf(proxy), layerMask, hitTriggers));
            return true;
        }
    } probe;
    probe.min = ToBullet(min);
    probe.max = ToBullet(max);
    probe.layerMask = layerMask;
    probe.hitTriggers = hitTriggers;
    m_broadphase->aabbTest(probe.min, probe.max, probe);
    return probe.touched;
}

bool PhysicsWorld::ChangedWithin(uint64_t since, const Vector3& min, const Vector3& max) {
    SyncColliders();
    if (m_latestChange - since >= kChangedBoxes) {
        return true;  // forgotten already (or a number from another world)
    }
    for (uint64_t change = since + 1; change <= m_latestChange; ++change) {
        const ChangedBox& box = m_changedBoxes[change % kChangedBoxes];
        if (glm::all(glm::lessThanEqual(box.min, max)) && glm::all(glm::lessThanEqual(min, box.max))) {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::PoseChanged(Collider& collider) { m_posesChanged.push_back(&collider); }

void PhysicsWorld::NoteMoved(Collider& collider) {
    if (!m_triggers.empty()) {
        m_moved.push_back(&collider);
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) != m_colliders.end()) {
        return;
    }
    collider.SyncPose();
    m_colliders.push_back(&collider);
    if (collider.isTrigger()) {
        m_triggers.push_back(&collider);
    }
    if (!collider.transform().ChainTracked()) {
        m_untracked.push_back(&collider);
    }
    NoteMoved(collider);
    m_treeChanged = true;
    TreeMayChange();
    m_world->addCollisionObject(&collider.body(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    NoteChanged(collider.body());
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    const auto found = std::find(m_colliders.begin(), m_colliders.end(), &collider);
    if (found == m_colliders.end()) {
        return;
    }
    m_colliders.erase(found);
    std::erase(m_triggers, &collider);
    std::erase(m_posesChanged, &collider);
    std::erase(m_untracked, &collider);
    std::erase(m_moved, &collider);
    m_triggerFound.erase(&collider);
    TreeMayChange();
    StillTreeMayChange();
    NoteChanged(collider.body());
    m_world->removeCollisionObject(&collider.body());
    EndPairsOf(collider);
}

void PhysicsWorld::UpdateCollider(Collider& collider) {
    // Bullet's box follows only a change of pose or shape: an unchanged collider keeps its place in the
    // trees, and the motors' lists of leaves stay good.
    if (collider.SyncPose() && collider.registered()) {
        UpdateAabb(collider);
        NoteMoved(collider);
    }
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    std::erase(m_triggers, &collider);
    m_triggerFound.erase(&collider);
    if (collider.isTrigger()) {
        // Registration order, as the walk over every collider had it.
        const auto later = std::find_if(m_triggers.begin(), m_triggers.end(), [&](Collider* trigger) {
            return std::find(m_colliders.begin(), m_colliders.end(), trigger) >
                   std::find(m_colliders.begin(), m_colliders.end(), &collider);
        });
        m_triggers.insert(later, &collider);
    }
    NoteMoved(collider);
    NoteChanged(collider.body());
}

void PhysicsWorld::AddMotor(ICharacterMotor& motor) {
    if (std::find(m_motors.begin(), m_motors.end(), &motor) != m_motors.end()) {
        return;
    }
    const auto place = std::upper_bound(
        m_motors.begin(), m_motors.end(), &motor,
        [](const ICharacterMotor* a, const ICharacterMotor* b) { return a->creationIndex() < b->creationIndex(); });
    m_motors.insert(place, &motor);
    ++m_motorChanges;
}

void PhysicsWorld::RemoveMotor(ICharacterMotor& motor) {
    std::erase(m_motors, &motor);
    ++m_motorChanges;
    if (m_leafLists) {
        m_leafLists->stillPerMotor.erase(&motor);
    }
}

void PhysicsWorld::RunMotors(float deltaTime) {
    const std::vector<Ref<ICharacterMotor>> motors(m_motors.begin(), m_motors.end());
    const uint64_t changesBefore = m_motorChanges;
    for (const Ref<ICharacterMotor>& motor : motors) {
        // A motor removed by an earlier one's callbacks is skipped; the list is searched only then.
        if (!motor || !motor->isActiveAndEnabled() || motor->IsDestroyRequested() ||
            (m_motorChanges != changesBefore &&
             std::find(m_motors.begin(), m_motors.end(), motor.get()) == m_motors.end())) {
            continue;
        }
        m_queryingMotor = motor.get();
        GuardedCall({"Simulate", motor.get()}, [&] { motor->Simulate(deltaTime); });
        m_queryingMotor = nullptr;
    }
}

bool PhysicsWorld::TriggerNeedsTest(Collider& trigger) const {
    const auto found = m_triggerFound.find(&trigger);
    if (found == m_triggerFound.end()) {
        return true;
    }
    for (const Ref<Collider>& other : found->second) {
        if (!other || !other->participates()) {
            return true;
        }
    }
    const btBroadphaseProxy* proxy = trigger.body().getBroadphaseHandle();
    for (const Collider* moved : m_moved) {
        if (moved == &trigger) {
            return true;
        }
        const btBroadphaseProxy* other = moved->body().getBroadphaseHandle();
        if (other && TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, other->m_aabbMin, other->m_aabbMax)) {
            return true;
        }
        const auto& touched = found->second;
        if (std::find(touched.begin(), touched.end(), moved) != touched.end()) {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::UpdateTriggers() {
    std::map<Pair, PairState> current;
    for (Collider* trigger : m_triggers) {
        if (!trigger->participates()) {
            m_triggerFound.erase(trigger);
            continue;
        }
        const bool test = TriggerNeedsTest(*trigger);
        std::vector<Ref<Collider>>& touched = m_triggerFound[trigger];
        if (test) {
            touched.clear();
            ContactCollector collector(trigger->body(), LayerMask::Everything(), true);
            m_world->contactTest(&trigger->body(), collector);
            for (const OverlapContact& contact : collector.contacts) {
                if (&contact.collider->gameObject() != &trigger->gameObject()) {
                    touched.emplace_back(contact.collider);
                }
            }
        }
        for (const Ref<Collider>& other : touched) {
            current.emplace(KeyOf(*trigger, *other), PairState{trigger, other});
        }
    }
    m_moved.clear();
    std::vector<PairState> entered;
    std::vector<PairState> exited;
    for (const auto& [key, pair] : current) {
        if (!m_triggerPairs.contains(key)) {
            entered.push_back(pair);
        }
    }
    for (const auto& [key, pair] : m_triggerPairs) {
        if (!current.contains(key)) {
            exited.push_back(pair);
        }
    }
    m_triggerPairs = std::move(current);
    for (const PairState& pair : exited) {
        SendTriggerExit(pair.a, pair.b);
    }
    for (const PairState& pair : entered) {
        // An earlier callback of this step may have ended the pair already.
        if (m_triggerPairs.contains(KeyOf(*pair.a, *pair.b))) {
            SendTriggerEnter(pair.a, pair.b);
        }
    }
}

void PhysicsWorld::ReportContact(Collider& self, Collider& other, const Vector3& point, const Vector3& normal) {
    ContactState& contact = m_contacts[std::make_pair(self.GetInstanceID(), other.GetInstanceID())];
    if (!contact.self) {
        contact.self = &self;
        contact.other = &other;
    }
    contact.point = point;
    contact.normal = normal;
    contact.touchedThisStep = true;
}

void PhysicsWorld::UpdateCollisions() {
    std::vector<ContactState> entered;
    std::vector<ContactState> exited;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        ContactState& contact = it->second;
        const bool live =
            contact.self && contact.other && contact.self->participates() && contact.other->participates();
        if (!live || !contact.touchedThisStep) {
            if (contact.entered) {
                exited.push_back(contact);
            }
            it = m_contacts.erase(it);
            continue;
        }
        if (!contact.entered) {
            contact.entered = true;
            entered.push_back(contact);
        }
        contact.touchedThisStep = false;
        ++it;
    }
    for (const ContactState& contact : exited) {
        SendCollision(contact.self, contact.other, contact.point, contact.normal, "OnCollisionExit",
                      &Component::OnCollisionExit);
    }
    for (const ContactState& contact : entered) {
        SendCollision(contact.self, contact.other, contact.point, contact.normal, "OnCollisionEnter",
                      &Component::OnCollisionEnter);
    }
}

void PhysicsWorld::EndPairsOf(Collider& collider) {
    const uint64_t id = collider.GetInstanceID();
    std::vector<PairState> exited;
    for (auto it = m_triggerPairs.begin(); it != m_triggerPairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            exited.push_back(it->second);
            it = m_triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<ContactState> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (it->first.first == id || it->first.second == id) {
            if (it->second.entered) {
                ended.push_back(it->second);
            }
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const PairState& pair : exited) {
        SendTriggerExit(pair.a, pair.b);
    }
    for (const ContactState& contact : ended) {
        SendCollision(contact.self, contact.other, contact.point, contact.normal, "OnCollisionExit",
                      &Component::OnCollisionExit);
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                           bool hitTriggers, RaycastHit& hit) {
    const Vector3 unit = Vec3::Normalize(direction);
    if (maxDistance <= 0.0f || unit == Vec3::zero) {
        return false;
    }
    SyncColliders();
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    FilteredRay<btCollisionWorld::ClosestRayResultCallback> result(from, to, layerMask, hitTriggers);
    m_world->rayTest(from, to, result);
    if (!result.hasHit()) {
        return false;
    }
    hit = RayHit(result.m_collisionObject, origin, unit, length, result.m_closestHitFraction, result.m_hitNormalWorld);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask layerMask, bool hitTriggers) {
    const Vector3 unit = Vec3::Normalize(direction);
    if (maxDistance <= 0.0f || unit == Vec3::zero) {
        return {};
    }
    SyncColliders();
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    FilteredRay<btCollisionWorld::AllHitsRayResultCallback> result(from, to, layerMask, hitTriggers);
    m_world->rayTest(from, to, result);
    std::map<const Collider*, RaycastHit> nearest;
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        const RaycastHit hit = RayHit(result.m_collisionObjects[i], origin, unit, length, result.m_hitFractions[i],
                                      result.m_hitNormalWorld[i]);
        const auto found = nearest.find(hit.collider);
        if (found == nearest.end() || hit.distance < found->second.distance) {
            nearest[hit.collider] = hit;
        }
    }
    std::vector<RaycastHit> hits;
    for (const auto& [collider, hit] : nearest) {
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                                   bool hitTriggers) {
    if (radius < 0.0f) {
        return {};
    }
    SyncColliders();
    btSphereShape shape(std::max(radius, 0.0001f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBullet(position));
    probe.setWorldTransform(pose);
    ContactCollector collector(probe, layerMask, hitTriggers);
    m_world->contactTest(&probe, collector);
    std::vector<Collider*> found;
    for (Collider* collider : m_colliders) {
        const bool touched = std::any_of(collector.contacts.begin(), collector.contacts.end(),
                                         [&](const OverlapContact& c) { return c.collider == collider; });
        if (touched) {
            found.push_back(collider);
        }
    }
    return found;
}

bool PhysicsWorld::SweepConvex(const btConvexShape& shape, const Vector3& from, const Vector3& to,
                               const Quaternion& rotation, LayerMask layerMask, const btCollisionObject* ignore,
                               const ColliderFilter& filter, SweepHit& hit) {
    if (from == to) {
        return false;
    }
    const btTransform start(ToBullet(rotation), ToBullet(from));
    const btTransform end(ToBullet(rotation), ToBullet(to));
    ClosestSweep result(shape, start, end, layerMask, ignore, filter);
    // What Bullet's convexSweepTest does, over the listed leaves instead of a walk of the tree: the
    // shape's box (turning included) at the origin, the ray of its centre against each leaf's box grown
    // by it, then the exact cast for every leaf the ray meets.
    btVector3 shapeMin;
    btVector3 shapeMax;
    if (!SweptCapsuleBox(shape, start.getBasis(), shapeMin, shapeMax)) {
        btVector3 linear;
        btVector3 angular;
        btTransformUtil::calculateVelocity(start, end, 1.0f, linear, angular);
        btTransform turn;
        turn.setIdentity();
        turn.setRotation(start.getRotation());
        shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, shapeMin, shapeMax);
    }
    const btVector3 rayFrom = start.getOrigin();
    const btVector3 rayTo = end.getOrigin();
    const btVector3 unnormalised = rayTo - rayFrom;
    const btVector3 direction = unnormalised.fuzzyZero() ? btVector3(0, 0, 0) : unnormalised.normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < btScalar(0);
    }
    const btScalar lambdaMax = direction.dot(unnormalised);
    btVector3 sweptMin = rayFrom;
    btVector3 sweptMax = rayFrom;
    sweptMin.setMin(rayTo);
    sweptMax.setMax(rayTo);
    sweptMin += shapeMin;
    sweptMax += shapeMax;
    for (btDbvtProxy* leaf : LeavesAround(sweptMin, sweptMax)) {
        if (result.m_closestHitFraction == btScalar(0)) {
            break;
        }
        btVector3 bounds[2] = {leaf->leaf->volume.Mins() - shapeMax, leaf->leaf->volume.Maxs() - shapeMin};
        btScalar enter = 1;
        if (!btRayAabb2(rayFrom, inverse, signs, bounds, enter, 0, lambdaMax)) {
            continue;
        }
        auto* object = static_cast<btCollisionObject*>(leaf->m_clientObject);
        if (result.needsCollision(object->getBroadphaseHandle())) {
            btCollisionWorld::objectQuerySingle(&shape, start, end, object, object->getCollisionShape(),
                                                object->getWorldTransform(), result, 0);
        }
    }
    if (!result.hasHit()) {
        return false;
    }
    hit.collider = ColliderOf(result.m_hitCollisionObject);
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.normal = Vec3::Normalize(FromBullet(result.m_hitNormalWorld));
    hit.distance = result.m_closestHitFraction * Vec3::Distance(from, to);
    return true;
}

template <class Callback>
void PhysicsWorld::ContactTest(btCollisionObject& object, Callback& collector) {
    // What Bullet's contactTest does, over the listed leaves: every leaf whose box meets the object's.
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    for (btDbvtProxy* leaf : LeavesAround(min, max)) {
        auto* other = static_cast<btCollisionObject*>(leaf->m_clientObject);
        if (other == &object || !Intersect(leaf->leaf->volume, volume)) {
            continue;
        }
        if (collector.needsCollision(other->getBroadphaseHandle())) {
            m_world->contactPairTest(&object, other, collector);
        }
    }
}

std::vector<OverlapContact> PhysicsWorld::Penetrations(btCollisionObject& object, LayerMask layerMask,
                                                       const ColliderFilter& filter) {
    ContactCollector collector(object, layerMask, false, &filter);
    ContactTest(object, collector);
    std::erase_if(collector.contacts, [](const OverlapContact& c) { return c.depth <= 0.0f; });
    return collector.contacts;
}

std::vector<Collider*> PhysicsWorld::Touching(btCollisionObject& object, LayerMask layerMask,
                                              const ColliderFilter& filter) {
    ContactCollector collector(object, layerMask, false, &filter);
    ContactTest(object, collector);
    std::vector<Collider*> found;
    for (const OverlapContact& contact : collector.contacts) {
        if (std::find(found.begin(), found.end(), contact.collider) == found.end()) {
            found.push_back(contact.collider);
        }
    }
    return found;
}
