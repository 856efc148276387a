/*
 * Static entry points for world queries, which hold no scene data and forward to the running
 * PhysicsWorld. Each query first turns its trigger mode into a plain bool, so the world never sees
 * the global flag. The Raycast overloads all funnel into the first one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ProcessStatics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
bool g_queriesHitTriggers = false;
// Repeats the initial value above, so the two must change together.
const bool kQueryFlagsReset = ProcessStatics::Register([] { g_queriesHitTriggers = false; });

bool HitsTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    // UseGlobal lands here and reads the flag at call time, so a change affects the very next
    // query.
    default: return g_queriesHitTriggers;
    }
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    // Direction is normalised there: (0, 0, 2) with maxDistance 5 reaches 5 units, not 10. On a
    // miss, hit keeps its old contents.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    // Passing hit third selects the overload above, not this one again.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    // A negative radius finds nothing; zero is raised to 0.0001.
    return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, HitsTriggers(triggers));
}

bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }

// Shape sweeps and trigger callbacks ignore this flag.
void Physics::SetQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }
