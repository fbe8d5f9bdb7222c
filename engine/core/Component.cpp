/*
 * Connects components to their object and to the current runtime. Tag, name and transform are
 * answered by the owning GameObject, while routines and delayed calls are passed to the runtime
 * and do nothing when there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const {
    // The result is a reference, so the empty tag needs storage that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}
bool Component::CompareTag(const std::string& t) const { return tag() == t; }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : name_; }
// Renaming an attached component renames its whole GameObject; the component's own name is used
// only while it is detached.
void Component::set_name(std::string n) {
    if (gameObject_) gameObject_->set_name(std::move(n));
    else name_ = std::move(n);
}

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) {
    // Setting the same value again must not notify the runtime a second time.
    if (enabled_ == value) return;
    enabled_ = value;
    if (auto* rt = Runtime::Current(); rt && gameObject_) rt->OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    auto* rt = Runtime::Current();
    // Without a runtime the routine is dropped and the caller gets an empty handle.
    if (!rt) return {};
    return rt->StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto* rt = Runtime::Current()) rt->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (auto* rt = Runtime::Current()) rt->StopRoutinesOf(this);
}

void Behaviour::Invoke(const std::string& operation, float delay) {
    if (auto* rt = Runtime::Current()) rt->InvokeLater(this, operation, delay);
}

void Behaviour::CancelInvoke() {
    if (auto* rt = Runtime::Current()) rt->CancelInvokes(this);
}

}  // namespace Engine
