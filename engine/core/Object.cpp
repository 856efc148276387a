/*
 * Numbers objects upwards from 1 and clears the shared life flag on destruction, which empties
 * Refs.
 */
#include "engine/core/Object.h"

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object(std::string name)
    : m_name(std::move(name)), m_instanceId(NextInstanceId()), m_life(std::make_shared<ObjectLife>()) {}

Object::~Object() { m_life->alive = false; }
