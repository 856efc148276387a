#pragma once
// Base of everything that lives in the world: a name and a life that weak handles can observe.

#include <cstdint>
#include <memory>
#include <string>

// Shared by an object and every Ref to it; outlives the object so handles can read "gone".
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // A unique key per object for the whole run (never reused).
    uint64_t GetInstanceID() const { return m_instanceId; }

    // False once the object has been torn down; Ref<T> reads empty from then on.
    bool IsAlive() const { return m_life->alive; }
    // True from the moment Destroy marks the object; it gets no more callbacks.
    bool IsDestroyRequested() const { return m_destroyRequested; }
    const std::shared_ptr<ObjectLife>& Life() const { return m_life; }

private:
    friend class World;
    bool m_destroyRequested = false;
    std::string m_name;
    uint64_t m_instanceId;
    std::shared_ptr<ObjectLife> m_life;
};
