#pragma once
// Behaviour attached to a GameObject: lifecycle callbacks, routines and component queries.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Only components that can be switched off honour this (behaviours, colliders, UI).
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs first within each callback; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A particle of that object's particle system hit this object's collider, or a particle trigger fired here.
    virtual void OnParticleCollision(GameObject* /*other*/) {}
    virtual void OnParticleTrigger() {}
    // Authoring tools call it after they change a field; the running game never does.
    virtual void OnValidate() {}

    // Routines run on this component; they stop when its object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Calls `method` once after `seconds` of scaled game time (never in the frame that asked), just before the
    // frame's routines. Unlike a routine it still runs while the object is inactive; it is dropped when the
    // component is destroyed.
    void Invoke(std::function<void()> method, float seconds);
    // Drops every call this component has waiting.
    void CancelInvoke();
    bool IsInvoking() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Engine bookkeeping.
    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }
    uint64_t creationIndex() const { return m_creationIndex; }

    // Engine bookkeeping: the per-frame callbacks this component's class leaves to the base.
    enum FrameCallback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    bool Inherits(FrameCallback callback) const { return (m_inheritedCallbacks & callback) != 0; }

private:
    friend class GameObject;
    friend class World;

    // Per-frame callbacks, called by the engine (FixedUpdate per physics step). Override them in public; the
    // base versions are private so that no override calls them: a base version that runs tells the engine the
    // class has no such callback, and the engine stops calling it for this component.
    virtual void FixedUpdate() { m_inheritedCallbacks |= kFixedUpdate; }
    virtual void Update() { m_inheritedCallbacks |= kUpdate; }
    virtual void LateUpdate() { m_inheritedCallbacks |= kLateUpdate; }

    GameObject* m_gameObject = nullptr;
    uint64_t m_creationIndex = 0;
    int m_order = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_startPending = false;
    bool m_destroyCalled = false;
    uint8_t m_inheritedCallbacks = 0;
};

#include "engine/core/GameObject.h"
