/*
 * Implements the parts of a game object that need the world: attaching components, walking the
 * hierarchy, and the free functions for destroying, persisting and instantiating. An object owns
 * its components, while activation, registration and destruction requests are passed to the
 * running World. Searches share one pattern, a visitor called for each object, which the templates
 * in the header build on.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, the transform (index 0) last, so no component outlives it.
    while (m_components.size() > 1) {
        m_components.pop_back();
    }
    m_components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer must be set before the world is told, so that whatever handles the
    // attachment can reach the object. The raw pointer stays valid when the vector grows, since
    // only the owning pointers move.
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    World::Get().OnComponentAttached(*raw);
    return raw;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> list;
    list.reserve(m_components.size());
    for (const auto& component : m_components) {
        list.push_back(component.get());
    }
    return list;
}

void GameObject::SetActive(bool active) { World::Get().SetObjectActive(*this, active); }

GameObject* GameObject::parentObject() const {
    Transform* parent = m_transform->parent();
    return parent ? &parent->gameObject() : nullptr;
}

// Climbs to the root on each call, as only a root's stored handle counts; a child therefore
// follows its root without being updated.
int GameObject::sceneHandle() const {
    const Transform* t = m_transform;
    while (t->parent()) {
        t = t->parent();
    }
    return t->gameObject().m_sceneHandle;
}

void GameObject::Visit(bool includeInactive, const std::function<void(const GameObject&)>& visitor) const {
    // An inactive object ends the walk for its whole subtree, not just for itself.
    if (!includeInactive && !m_activeInHierarchy) {
        return;
    }
    visitor(*this);
    for (const Transform* child : m_transform->children()) {
        child->gameObject().Visit(includeInactive, visitor);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::Get().VisitObjects(false, [&](const GameObject& object) {
        // The visit cannot be stopped early, so this test keeps the first match while the
        // remaining objects are still passed through.
        if (!found && object.name() == name) {
            found = const_cast<GameObject*>(&object);
        }
    });
    return found;
}

void Destroy(Object* object) {
    if (object) {
        World::Get().RequestDestroy(*object);
    }
}

void Destroy(Object* object, float delaySeconds) {
    if (object) {
        World::Get().RequestDestroy(*object, delaySeconds);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) {
        World::Get().MarkPersistent(*object);
    }
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // Must stay alive until the prefab has returned: the result is computed before the scope
    // closes. An empty prefab yields null.
    World::BuildScope scope;
    return prefab ? prefab(parent) : nullptr;
}

namespace detail {
GameObject* RegisterNewObject(std::unique_ptr<GameObject> object, Transform* parent) {
    return World::Get().Register(std::move(object), parent);
}

void VisitAllObjects(bool includeInactive, const std::function<void(const GameObject&)>& visitor) {
    World::Get().VisitObjects(includeInactive, [&](const GameObject& object) {
        // Leaves out objects already marked for destruction, which stay registered until they are
        // removed.
        if (!object.IsDestroyRequested()) {
            visitor(object);
        }
    });
}
}  // namespace detail
