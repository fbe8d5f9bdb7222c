#pragma once
// Turns its object toward the weighted average of its sources, in the animation phase after the
// animators. With weight w the local rotation is the rest rotation turned by w toward the look
// rotation; without live sources it is the rest rotation. Inactive (the default), it leaves the
// rotation alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class AnimationWorld;
class Transform;

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1;
    void Fields(FieldVisitor& f);
};

class LookAtConstraint : public Behaviour {
public:
    ~LookAtConstraint() override;

    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = w; }
    bool constraintActive() const { return active_; }
    void set_constraintActive(bool v) { active_ = v; }
    // Local Euler angles.
    Vector3 rotationAtRest() const { return rest_; }
    void set_rotationAtRest(const Vector3& e) { rest_ = e; }
    Vector3 rotationOffset() const { return offset_; }
    void set_rotationOffset(const Vector3& e) { offset_ = e; }

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    int AddSource(const ConstraintSource& s);
    ConstraintSource GetSource(int index) const;  // empty for a bad index
    void SetSource(int index, const ConstraintSource& s);
    void RemoveSource(int index);
    void SetSources(std::vector<ConstraintSource> s) { sources_ = std::move(s); }

    // The animation world calls it once a frame.
    void Apply();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CheckIndex(int index, const char* op) const;
    std::vector<ConstraintSource> sources_;
    float weight_ = 1;
    bool active_ = false;
    Vector3 rest_{0, 0, 0};
    Vector3 offset_{0, 0, 0};
    AnimationWorld* world_ = nullptr;
};

}  // namespace Engine
