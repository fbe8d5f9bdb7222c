/*
 * Turns an object towards the weighted average position of its sources. Enabling registers the
 * constraint with the AnimationWorld module, and disabling or destroying it takes it out again.
 * Apply then computes the local rotation from the sources, the rest rotation and the overall
 * weight.
 */
#include "engine/animation/LookAtConstraint.h"

#include <cmath>

#include "engine/animation/AnimationWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(LookAtConstraint, "Engine.LookAtConstraint").Base("Engine.Behaviour");

void ConstraintSource::Fields(FieldVisitor& f) {
    f("sourceTransform", sourceTransform);
    f("weight", weight);
}

LookAtConstraint::~LookAtConstraint() {
    // Keeps the world from holding a dangling pointer when the object dies without OnDestroy
    // having run.
    if (world_) world_->RemoveConstraint(this);
}

void LookAtConstraint::Fields(FieldVisitor& f) {
    f("sources", sources_);
    f("weight", weight_);
    f("constraintActive", active_);
    f("rotationAtRest", rest_);
    f("rotationOffset", offset_);
}

void LookAtConstraint::OnEnable() {
    // The module is looked up once and kept across disable and enable, until OnDestroy clears it.
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<AnimationWorld>() : nullptr;
    if (world_) world_->AddConstraint(this);
    else Debug::LogError("LookAtConstraint on '" + gameObject()->name() + "' does not run: no AnimationWorld module");
}

void LookAtConstraint::OnDisable() {
    if (world_) world_->RemoveConstraint(this);
}

void LookAtConstraint::OnDestroy() {
    if (world_) world_->RemoveConstraint(this);
    // With the pointer cleared, the destructor does not call into the world again.
    world_ = nullptr;
}

bool LookAtConstraint::CheckIndex(int index, const char* op) const {
    if (index >= 0 && index < sourceCount()) return true;
    Debug::LogError(std::string("LookAtConstraint.") + op + ": no source " + std::to_string(index));
    return false;
}

int LookAtConstraint::AddSource(const ConstraintSource& s) {
    sources_.push_back(s);
    return sourceCount() - 1;
}

ConstraintSource LookAtConstraint::GetSource(int index) const {
    // A bad index logs an error and yields a default source.
    return CheckIndex(index, "GetSource") ? sources_[static_cast<size_t>(index)] : ConstraintSource{};
}

void LookAtConstraint::SetSource(int index, const ConstraintSource& s) {
    if (CheckIndex(index, "SetSource")) sources_[static_cast<size_t>(index)] = s;
}

void LookAtConstraint::RemoveSource(int index) {
    // Later sources move down by one, so indices returned earlier by AddSource may no longer fit.
    if (CheckIndex(index, "RemoveSource")) sources_.erase(sources_.begin() + index);
}

void LookAtConstraint::Apply() {
    if (!active_ || !gameObject()) return;
    Transform* self = transform();
    Quaternion rest = Quaternion::Euler(rest_);
    Vector3 sum{0, 0, 0};
    float total = 0;
    for (auto& s : sources_)
        if (Transform* t = s.sourceTransform.get(); t && s.weight > 0) {
            sum += t->position() * s.weight;
            total += s.weight;
        }
    Quaternion target = rest;
    if (total > 0) {
        // Dividing by the total makes only the ratio of weights matter: x = 0 at weight 1 and x =
        // 4 at weight 3 aim at 12 / 4 = 3.
        Vector3 dir = sum / total - self->position();
        // A source point almost on top of the object gives no usable direction, so the target
        // stays at rest.
        if (dir.sqrMagnitude() > 1e-10f) {
            Quaternion world = Quaternion::LookRotation(dir) * Quaternion::Euler(offset_);
            Transform* parent = self->parent();
            // The look rotation is in world space, while the result is set as a local one, so the
            // parent's rotation is taken out first.
            target = parent ? Quaternion::Inverse(parent->rotation()) * world : world;
        }
    }
    // A NaN or infinite weight counts as 0, which gives the rest rotation.
    float w = std::isfinite(weight_) ? (weight_ < 0 ? 0 : (weight_ > 1 ? 1 : weight_)) : 0;
    // Blending starts from the rest rotation, not the current one, so repeated calls do not
    // accumulate.
    self->set_localRotation(Quaternion::Slerp(rest, target, w));
}

}  // namespace Engine
