/*
 * Forwards component calls: object queries go to the GameObject, while enabling, routines and
 * delayed calls go to the World and its scheduler. m_gameObject is still null during construction,
 * so constructors must not use transform, tag or isActiveAndEnabled.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Get().SetComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    // A requested destroy makes this false at once, even while the object still exists.
    return m_enabled && m_gameObject->activeInHierarchy() && !IsDestroyRequested();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return World::Get().scheduler().StartRoutine(*this, std::move(routine));
}
// Only the handle is passed on, so the component this is called on plays no part.
void Component::StopCoroutine(const Coroutine& routine) { World::Get().scheduler().StopRoutine(routine); }
void Component::StopAllCoroutines() { World::Get().scheduler().StopRoutinesOf(*this); }

void Component::Invoke(std::function<void()> method, float seconds) {
    World::Get().scheduler().ScheduleInvoke(*this, std::move(method), seconds);
}
void Component::CancelInvoke() { World::Get().scheduler().CancelInvokesOf(*this); }
bool Component::IsInvoking() const { return World::Get().scheduler().HasInvokes(*this); }
