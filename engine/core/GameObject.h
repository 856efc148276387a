#pragma once
// A named thing in a scene: tag, layer, active flag, a transform and its components in order.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Transform;
class World;

class GameObject : public Object {
public:
    // Creates an object in the current scene (or under parent, in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of another kind (a RectTransform for UI objects).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform& transform() const { return *m_transform; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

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

    // Components in the order added, the transform first; destroyed ones left out.
    std::vector<Component*> components() const;
    // The same, without copying; entries may be marked for destruction.
    const std::vector<std::unique_ptr<Component>>& componentStorage() const { return m_components; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) {
        const int wanted = (layer >= 0 && layer < 32) ? layer : 0;
        if (wanted != m_layer) {
            m_layer = wanted;
            ++s_layerChanges;
        }
    }
    // How many times any object changed its layer, so caches of what layer masks select can tell.
    static uint64_t LayerChanges() { return s_layerChanges; }

    // The object of the parent transform, or null for a root.
    GameObject* parentObject() const;

    // Handle of the scene this object belongs to (that of its root).
    int sceneHandle() const;

    // The first live object with this name, searching active objects only.
    static GameObject* Find(std::string_view name);

private:
    friend class World;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void Visit(bool includeInactive, const std::function<void(const GameObject&)>& visitor) const;

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    inline static uint64_t s_layerChanges = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    int m_sceneHandle = 0;  // meaningful on roots
};

// Marks an object (with its children) or a component for destruction at the end of the frame.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);

// Keeps an object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// A prefab is a builder: it creates and configures an object tree under a parent.
using Prefab = std::function<GameObject*(Transform* parent)>;
// Runs a prefab so that Awake comes after it has configured every component.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

namespace detail {
GameObject* RegisterNewObject(std::unique_ptr<GameObject> object, Transform* parent);
void VisitAllObjects(bool includeInactive, const std::function<void(const GameObject&)>& visitor);

// Adds the object's live components of type T to found, in the order added.
template <typename T>
void AppendComponents(const GameObject& object, std::vector<T*>& found) {
    for (const auto& component : object.componentStorage()) {
        if (component->IsAlive()) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
    }
}
}  // namespace detail

// Every live component of type T, in scene order then pre-order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitAllObjects(includeInactive,
                            [&](const GameObject& object) { detail::AppendComponents(object, found); });
    return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

#include "engine/core/Transform.h"

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    auto transform = std::make_unique<TTransform>();
    object->m_transform = transform.get();
    object->Attach(std::move(transform));
    return detail::RegisterNewObject(std::move(object), parent);
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (component->IsAlive()) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    detail::AppendComponents(*this, found);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit(includeInactive, [&](const GameObject& object) { detail::AppendComponents(object, found); });
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* first = nullptr;
    Visit(includeInactive, [&](const GameObject& object) {
        if (!first) {
            first = object.GetComponent<T>();
        }
    });
    return first;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parentObject()) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->template GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->template GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->template GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->template GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_gameObject->template GetComponentInParent<T>();
}
