/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Setters write local values and call Changed, which marks this transform and its descendants
 * stale; Refresh, World and worldToLocalMatrix then recompute what is read and cache it. World
 * setters convert through the parent first. Hierarchy edits keep three things in step: the
 * parent's children or the scene's roots, the cached world values, and the active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
}
void Transform::set_localRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    Changed();
}
void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    Changed();
}

// version_ marks this transform's own last change, while worldVersion_ takes the number of the
// change that made its world values stale, possibly an ancestor's.
void Transform::Changed() {
    version_ = ++changeCounter_;
    Invalidate(version_);
}

void Transform::Invalidate(uint64_t version) {
    // Stopping here relies on an invariant: below a stale transform everything is stale, because
    // refreshing a child refreshes its parents first. It also means watchers hear of the first
    // change after a read, not of those that follow until the next read.
    if (stale_) return;
    stale_ = matrixStale_ = inverseStale_ = true;
    worldVersion_ = version;
    // The list is walked in place, so a watcher must not add or remove watchers from within
    // TransformMoved.
    for (TransformWatcher* w : watchers_) w->TransformMoved();
    for (Transform* c : children_) c->Invalidate(version);
}

void Transform::AddWatcher(TransformWatcher* w) {
    // Adding the same watcher twice keeps one entry, so one RemoveWatcher call is enough.
    if (std::find(watchers_.begin(), watchers_.end(), w) == watchers_.end()) watchers_.push_back(w);
}

void Transform::RemoveWatcher(TransformWatcher* w) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), w), watchers_.end());
}

// The same arithmetic as walking the chain of parents each time, so cached values match.
void Transform::Refresh() const {
    if (!stale_) return;
    if (parent_) {
        const Matrix4x4& pw = parent_->World();
        worldPosition_ = pw.MultiplyPoint3x4(localPosition_);
        // The parent's cached rotation can be read directly because World() above has just
        // refreshed it.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    stale_ = false;
}

const Matrix4x4& Transform::World() const {
    Refresh();
    // The matrix has its own flag, so reading position or rotation does not build this transform's
    // matrix.
    if (matrixStale_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->World() * local : local;
        matrixStale_ = false;
    }
    return world_;
}

Matrix4x4 Transform::localToWorldMatrix() const { return World(); }
Matrix4x4 Transform::worldToLocalMatrix() const {
    const Matrix4x4& w = World();
    if (inverseStale_) {
        worldInverse_ = w.inverse();
        inverseStale_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::position() const {
    Refresh();
    return worldPosition_;
}
void Transform::set_position(const Vector3& p) {
    // With an unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) is stored as local (2,
    // 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}
Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}
void Transform::set_rotation(const Quaternion& q) {
    // Removes the parent's rotation from the left: under a parent turned 90 degrees about Y, a
    // world turn of 120 about Y is stored as 30.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}
// Multiplies scales per axis up the chain and leaves rotations out, so it is an approximation when
// a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both fields are written before a single Changed call.
    localPosition_ = p;
    localRotation_ = q.normalized();
    Changed();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return World().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return World().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& d, Space space) {
    // Self space turns the offset by the rotation but does not scale it, so its length stays in
    // world units.
    set_position(position() + (space == Space::Self ? TransformDirection(d) : d));
}
void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) set_localRotation(localRotation_ * r);
    else set_rotation(r * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    Quaternion r = Quaternion::AngleAxis(angle, axis);
    if (space == Space::Self) set_localRotation(localRotation_ * r);
    else set_rotation(r * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion r = Quaternion::AngleAxis(angle, axis);
    Vector3 pos = position();
    // Rotates the offset from the pivot: for pivot (1, 0, 0), position (3, 0, 0) and 180 degrees
    // about Y, the offset (2, 0, 0) becomes (-2, 0, 0) and the result is (-1, 0, 0).
    set_position(point + r * (pos - point));
    set_rotation(r * rotation());
}
void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() < 1e-10f) return;
    set_rotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && (p == this || p->IsChildOf(this))) return;  // no cycles
    GameObject* go = gameObject();
    // World values and the active state are taken before any relinking, while they still describe
    // the old place.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = go->activeInHierarchy();

    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    } else if (go->scene_) {
        auto& r = go->scene_->roots_;
        r.erase(std::remove(r.begin(), r.end(), go), r.end());
    }
    // The old list entry is removed before this line because parent_ tells which list holds it.
    parent_ = p;
    Changed();  // the cached world values belong to the old parent
    if (p) {
        p->children_.push_back(this);
        Scene* s = p->gameObject()->scene_;
        if (s != go->scene_) {
            // The subtree follows its new parent's scene.
            std::vector<Transform*> stack{this};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                t->gameObject()->scene_ = s;
                t->gameObject()->isTemplate_ = p->gameObject()->isTemplate_;
                for (auto* c : t->children_) stack.push_back(c);
            }
        }
    } else if (go->scene_) {
        // Without a new parent the object becomes the last root of the scene it is already in.
        go->scene_->roots_.push_back(go);
    }
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        if (p) {
            Vector3 ps = p->lossyScale();
            // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes 3. An
            // axis where the parent's scale is 0 takes the world scale itself, avoiding a division
            // by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                  ps.z != 0 ? ws.z / ps.z : ws.z);
        } else {
            localScale_ = ws;
        }
    }
    Changed();
    // The new parent may be active where the old one was not, or the reverse, so the runtime gets
    // the earlier state along with the object.
    if (auto* rt = Runtime::Current()) rt->OnActiveChanged(go, wasActive);
    else go->UpdateActiveInHierarchy();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Roots are ordered by the scene's list, children by the parent's. An object in neither reports 0.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) list = &parent_->children_;
    else if (gameObject()->scene_) {
        for (auto* g : gameObject()->scene_->roots_) roots.push_back(g->transform());
        list = &roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        // Clamped after the removal: among four siblings three remain, so 0 to 3 are valid and 3
        // means last.
        index = std::clamp(index, 0, static_cast<int>(c.size()));
        c.insert(c.begin() + index, this);
    } else if (go->scene_) {
        auto& r = go->scene_->roots_;
        r.erase(std::remove(r.begin(), r.end(), go), r.end());
        index = std::clamp(index, 0, static_cast<int>(r.size()));
        r.insert(r.begin() + index, go);
    }
    // A reorder counts as a change too, so version_ moves on.
    Changed();
}
// The oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, which SetParent uses to refuse cycles; a null argument
// gives false.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

// Matches direct children against the part before the first slash and recurses with the rest:
// "a/b/c" looks for "a", then "b/c" below it. If one "a" lacks the rest, the next sibling of that
// name is tried.
Transform* Transform::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* deeper = c->Find(nameOrPath.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

std::string Transform::Path() const {
    std::string p = gameObject()->name();
    for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name() + "/" + p;
    return p;
}

}  // namespace Engine
