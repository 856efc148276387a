#include "engine/core/Component.h"

#include "engine/core/World.h"

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Current().SetComponentEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject->activeInHierarchy() && !IsDestroyRequested();
}

Coroutine Component::StartCoroutine(Routine routine) { return World::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& routine) { World::Current().StopRoutine(routine); }
void Component::StopAllCoroutines() { World::Current().StopRoutinesOf(*this); }

void Component::Invoke(std::function<void()> method, float seconds) {
    World::Current().ScheduleInvoke(*this, std::move(method), seconds);
}
void Component::CancelInvoke() { World::Current().CancelInvokesOf(*this); }
bool Component::IsInvoking() const { return World::Current().HasInvokes(*this); }
