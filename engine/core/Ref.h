#pragma once
// Weak handle to an engine object: reads empty once the object is destroyed.

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT: implicit, like a pointer
    Ref(T* object) { Reset(object); }  // NOLINT: implicit, like a pointer

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.get());
    }

    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return (m_life && m_life->alive) ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the handle once pointed at an object that is now gone.
    bool WasDestroyed() const { return m_life && !m_life->alive; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Reset(T* object) {
        m_object = object;
        if (object) {
            m_life = static_cast<const Object*>(object)->Life();
        } else {
            m_life.reset();
        }
    }

    T* m_object = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

template <typename T>
Ref(T*) -> Ref<T>;
