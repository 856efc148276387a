/*
 * Keeps a tree of transforms whose local position, rotation and scale are the stored truth, and
 * derives world poses from them on demand through the parent chain. World matrix, inverse,
 * position and rotation are each cached behind a bit in m_cachedPoses, so code that writes a local
 * value must call MarkChanged afterwards. Reparenting reads the old world pose first, relinks the
 * node, then solves for local values under the new parent. Counts of pose watchers are kept up the
 * chain so that notifications can skip unwatched branches.
 */
#include "engine/core/Transform.h"

#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <typeinfo>

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return true;
    }
    // Refuses a parent from this transform's own subtree: the resulting cycle would make every
    // walk up m_parent endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        return false;
    }
    // Read while the old parent is still linked; after the detach these would give local values
    // instead.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        // The whole subtree's watcher count moves along: DetachFromParent took it off the old
        // ancestors, this adds it to the new ones.
        parent->AddWatchedBelow(m_watchedBelow);
    }
    MarkChanged();  // before anything reads the poses below, which were derived from the old parent
    if (worldPositionStays) {
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        // Scale is solved axis by axis: world scale 6 under a parent scale of 2 gives local 3. A
        // parent axis of 0 gives 0 instead of a division by zero.
        m_localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        MarkChanged();
        OnParentChanged();
        SetPosition(worldPosition);
    } else {
        OnParentChanged();
    }
    MarkChanged();
    World::Get().AfterReparent(*this);
    return true;
}

void Transform::DetachFromParent() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // Must run before m_parent is cleared, since the count is taken off by walking up from the
        // old parent.
        m_parent->AddWatchedBelow(-m_watchedBelow);
        m_parent = nullptr;
        MarkChanged();
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) {
        t = t->m_parent;
    }
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts positions among the other siblings. In A, B,
    // C, moving A to 2 leaves B, C and inserts at the end: B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) {
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
    }
}

// Matches one path segment per level among direct children: "Arm/Hand" looks for Arm here, then
// for Hand below it. When the rest of the path fails under one match, the search goes on to later
// siblings of the same name.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->IsAlive() && child->gameObject().name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// A moved ancestor moves this transform too, so the whole chain is checked. An untracked link
// answers true, because its stamp can't prove that nothing changed.
bool Transform::ChangedSince(uint64_t stamp) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t->m_changeStamp > stamp || !t->PoseChangesTracked()) {
            return true;
        }
    }
    return false;
}

bool Transform::ChainTracked() const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (!t->PoseChangesTracked()) {
            return false;
        }
    }
    return true;
}

// The watcher is held by plain pointer and must be removed before it dies. Adding it twice counts
// once, so a single removal balances the counts.
void Transform::AddPoseWatcher(PoseWatcher& watcher) {
    if (std::find(m_poseWatchers.begin(), m_poseWatchers.end(), &watcher) == m_poseWatchers.end()) {
        m_poseWatchers.push_back(&watcher);
        AddWatchedBelow(1);
    }
}

void Transform::RemovePoseWatcher(PoseWatcher& watcher) {
    const auto found = std::find(m_poseWatchers.begin(), m_poseWatchers.end(), &watcher);
    if (found != m_poseWatchers.end()) {
        m_poseWatchers.erase(found);
        AddWatchedBelow(-1);
    }
}

// Watchers must not be added to or removed from this transform during the callback, as the loop
// walks the live list.
void Transform::NotifyPoseWatchers() {
    for (PoseWatcher* watcher : m_poseWatchers) {
        watcher->OnPoseChanged();
    }
    for (Transform* child : m_children) {
        if (child->m_watchedBelow > 0) {
            child->NotifyPoseWatchers();
        }
    }
}

// The count includes this transform's own watchers, so the walk starts here and goes up to the
// root.
void Transform::AddWatchedBelow(int delta) {
    if (delta == 0) {
        return;
    }
    for (Transform* t = this; t != nullptr; t = t->m_parent) {
        t->m_watchedBelow += delta;
    }
}

// Exact type match: any derived class counts as untracked, since it may store its position its own
// way.
bool Transform::PoseChangesTracked() const { return typeid(*this) == typeid(Transform); }

void Transform::SetLocalPosition(const Vector3& position) {
    m_localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_localScale = scale;
    MarkChanged();
}

Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    m_localRotation = Quat::Euler(degrees);
    MarkChanged();
}

void Transform::ForgetWorldPoses() {
    m_cachedPoses = 0;
    for (Transform* child : m_children) {
        // A child without cached poses can be skipped with its whole subtree: computing any world
        // pose also caches one in each ancestor, so nothing below it can be cached either.
        if (child->m_cachedPoses != 0) {
            child->ForgetWorldPoses();
        }
    }
}

const glm::mat4& Transform::WorldMatrix() const {
    if (!(m_cachedPoses & kWorldMatrix)) {
        // Translation times rotation times scale, written out: the rotation's columns scaled, then the
        // translation. The values of the three products (up to the sign of a zero) without their
        // multiplications by 0 and 1.
        glm::mat4 local = glm::mat4_cast(m_localRotation);
        local[0] *= m_localScale.x;
        local[1] *= m_localScale.y;
        local[2] *= m_localScale.z;
        local[3] = glm::vec4(EffectiveLocalPosition(), 1.0f);
        m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
        m_cachedPoses |= kWorldMatrix;
    }
    return m_worldMatrix;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
    if (!(m_cachedPoses & kInverseWorldMatrix)) {
        m_inverseWorldMatrix = glm::inverse(WorldMatrix());
        m_cachedPoses |= kInverseWorldMatrix;
    }
    return m_inverseWorldMatrix;
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

Vector3 Transform::position() const {
    if (!(m_cachedPoses & kWorldPosition)) {
        // Goes through the parent's matrix only, so reading a position doesn't build this
        // transform's own matrix.
        m_worldPosition = m_parent ? m_parent->TransformPoint(EffectiveLocalPosition()) : EffectiveLocalPosition();
        m_cachedPoses |= kWorldPosition;
    }
    return m_worldPosition;
}

void Transform::SetPosition(const Vector3& position) {
    SetEffectiveLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
    MarkChanged();  // also when a derived transform stores the position its own way
}

Quaternion Transform::rotation() const {
    if (!(m_cachedPoses & kWorldRotation)) {
        m_worldRotation = m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
        m_cachedPoses |= kWorldRotation;
    }
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Quaternion world = glm::normalize(rotation);
    // Solves parent * local = world for local, hence the inverse on the left.
    m_localRotation = m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * world) : world;
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }

// Multiplies scales per axis and ignores rotation, so it is only approximate below a rotated
// child. With parent scale (2, 1, 1) and a child turned 90 degrees about z, it reports x as
// doubled although the child's y axis is stretched.
Vector3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Quat::LookRotation(forward, Vector3(0, 1, 0))); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // w = 1 lets the matrix's translation apply; the vector versions use w = 0 to leave it out but
    // keep scale.
    return Vector3(WorldMatrix() * glm::vec4(point, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(InverseWorldMatrix() * glm::vec4(point, 1.0f));
}
// Rotation only, so the length is kept whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Vector3(WorldMatrix() * glm::vec4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(InverseWorldMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const Vector3& translation, bool worldSpace) {
    // A local translation is turned by the rotation but not scaled: 1 along z moves 1 world unit
    // forward.
    SetPosition(position() + (worldSpace ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion delta = Quat::Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes, on the right about the transform's
        // own.
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(m_localRotation * delta);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the pivot: from (1, 0, 0), 90 degrees about y around the origin leads
    // to (0, 0, -1). The axis must not be zero, as it is normalised above.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(Quat::LookRotation(direction, worldUp));
    }
}
