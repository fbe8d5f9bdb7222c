#pragma once
// Position, rotation and scale in a parent-child tree. World position, rotation and matrix are
// cached and recomputed only after the transform or a parent changed. Watchers (the physics
// world's records) hear when a world pose may have moved, so they re-pose only what moved.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class Transform;

// Told, once until it reads the pose again, that the watched transform's world pose may have
// changed (it or a parent was written). Must not touch transforms from the call.
class TransformWatcher {
public:
    virtual void TransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    enum class Space { World, Self };
    void Translate(const Vector3& d, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up) { LookAt(target->position(), worldUp); }

    Transform* parent() const { return parent_; }
    void set_parent(Transform* p) { SetParent(p, true); }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* p) const;
    // Among children, inactive included; "a/b" walks a path.
    Transform* Find(const std::string& nameOrPath) const;
    // Debug path "Root/Child/Leaf".
    std::string Path() const;

    // Bumped by every write to any transform.
    static uint64_t ChangeCounter() { return changeCounter_; }
    // The counter value of the last write to this transform itself.
    uint64_t version() const { return version_; }
    // The counter value of the last write that moved its world pose (its own or a parent's)
    // while its world values were read since.
    uint64_t worldVersion() const { return worldVersion_; }

    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectRegistry;
    void Changed();
    void Invalidate(uint64_t version);
    void Refresh() const;  // world position and rotation
    const Matrix4x4& World() const;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformWatcher*> watchers_;
    uint64_t version_ = 0;
    uint64_t worldVersion_ = 0;
    // A stale transform's descendants are all stale too, so an invalidation stops at one.
    mutable bool stale_ = true;
    mutable bool matrixStale_ = true;
    mutable bool inverseStale_ = true;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Matrix4x4 world_;
    mutable Matrix4x4 worldInverse_;
    static inline uint64_t changeCounter_ = 0;
};

}  // namespace Engine
