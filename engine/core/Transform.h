#pragma once
// Position, rotation and scale of an object, local to its parent, with ordered children.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Transform* parent() const { return m_parent; }
    // Keeps the world pose by default; refuses to make an object its own ancestor.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& forward);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    // Change tracking, so caches of world poses (the physics world's) can skip what did not move.
    // Every change of a transform's local pose or parent gives it a fresh stamp from one counter.
    uint64_t changeStamp() const { return m_changeStamp; }
    // The newest stamp handed out so far; a cache remembers it when it reads a pose.
    static uint64_t LatestChangeStamp() { return s_latestStamp; }
    // Whether the world pose may differ from the one read when stamp was the latest: this transform
    // or an ancestor changed since, or one of them is a kind whose pose has inputs not tracked here.
    bool ChangedSince(uint64_t stamp) const;
    // False when this transform or an ancestor is such a kind: its watchers then hear of only part
    // of the changes, and must look at the stamps themselves.
    bool ChainTracked() const;

    // Something that caches this transform's world pose and wants to hear when it may change: when
    // this transform or an ancestor gets a fresh stamp. Watchers remove themselves before they go.
    class PoseWatcher {
    public:
        virtual void OnPoseChanged() = 0;

    protected:
        ~PoseWatcher() = default;
    };
    void AddPoseWatcher(PoseWatcher& watcher);
    void RemovePoseWatcher(PoseWatcher& watcher);

protected:
    // The translation this transform applies within its parent (UI rects derive it from anchors).
    virtual Vector3 EffectiveLocalPosition() const { return localPosition(); }
    virtual void SetEffectiveLocalPosition(const Vector3& position) { SetLocalPosition(position); }
    // Called after the parent changed, so derived transforms can refresh cached layout.
    virtual void OnParentChanged() {}
    // Gives this transform a fresh change stamp, and drops the world poses cached here and below.
    // Everything a world pose is derived from must call it when it changes.
    void MarkChanged() {
        m_changeStamp = ++s_latestStamp;
        if (m_cachedPoses != 0) {
            ForgetWorldPoses();
        }
        if (m_watchedBelow > 0) {
            NotifyPoseWatchers();
        }
    }
    // False for kinds whose pose also follows their own state (a UI rect's anchors and size): the
    // physics world's caches then re-read them every time rather than trust the stamps.
    virtual bool PoseChangesTracked() const;

private:
    friend class World;
    void DetachFromParent();
    // Tells the watchers of this transform and of every descendant that has some.
    void NotifyPoseWatchers();
    // Adds delta to the watcher count of this transform and of every ancestor.
    void AddWatchedBelow(int delta);
    // Drops the cached world poses of this transform and of every descendant that has some.
    void ForgetWorldPoses();
    const glm::mat4& WorldMatrix() const;
    const glm::mat4& InverseWorldMatrix() const;

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_localScale{1.0f};
    inline static uint64_t s_latestStamp = 0;
    uint64_t m_changeStamp = ++s_latestStamp;
    std::vector<PoseWatcher*> m_poseWatchers;
    int m_watchedBelow = 0;  // watchers of this transform and all its descendants

    // World poses, derived on first use and kept until this transform or an ancestor changes: most
    // objects are still while many readers (shadows, trails, colliders) ask every frame. A transform
    // only caches once its parent has (each is derived from the parent's), so one without any cached
    // pose has none cached below it either, and dropping them can stop there.
    enum CachedPose : uint8_t { kWorldMatrix = 1, kInverseWorldMatrix = 2, kWorldPosition = 4, kWorldRotation = 8 };
    mutable uint8_t m_cachedPoses = 0;
    mutable glm::mat4 m_worldMatrix{1.0f};
    mutable glm::mat4 m_inverseWorldMatrix{1.0f};
    mutable Vector3 m_worldPosition{0.0f};
    mutable Quaternion m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
