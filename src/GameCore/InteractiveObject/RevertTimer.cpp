/*
 * Runs a timed pulse on a boolean cell and the containers tied to it. Awake binds the cell to
 * OnActive, which starts Run on true; Run either waits out the tween or drives the targets for
 * _reloadTime, then writes false to the cell.
 */
#include "GameCore/InteractiveObject/RevertTimer.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(RevertTimer, "GameCore.InteractiveObject.RevertTimer").Base("Engine.Behaviour");

void RevertTimer::Fields(Engine::FieldVisitor& f) {
    f("_reloadTime", _reloadTime);
    f("_isActive", _isActive);
    f("_targetConteins", _targetConteins);
    f("_targetRuntime", _targetRuntime);
}

void RevertTimer::Awake() {
    if (!_isActive) {
        Engine::Debug::LogError("RevertTimer on '" + gameObject()->name() + "': no _isActive");
        return;
    }
    binding_ = _isActive->Cell.Bind(Tidepool::Callback<bool>(this, &RevertTimer::OnActive));
}

void RevertTimer::OnDestroy() { binding_.Dispose(); }

// An empty list counts as a match, so Run then takes the branch that only waits and resets.
bool RevertTimer::CheckCoincidences() const {
    for (const auto& target : _targetConteins)
        if (!target.Cell || target.Cell->Value != target.Value) return false;
    return true;
}

void RevertTimer::SetActiveBoolCell(bool isActive) {
    // A target expecting false receives false on activation and true on release.
    for (auto& target : _targetConteins)
        if (target.Cell) target.Cell->Value = isActive ? target.Value : !target.Value;
}

void RevertTimer::OnActive(bool value) {
    // False is ignored, so the reset written by Run does not start another run.
    if (value) StartRoutine(Run());
}

Engine::Routine RevertTimer::Run() {
    if (CheckCoincidences()) {
        // Without a tween the wait is zero seconds.
        co_await Engine::WaitForSecondsRealtime{_targetRuntime ? _targetRuntime->animationLength() : 0.0f};
        if (_isActive) _isActive->Value = false;
        co_return;
    }
    SetActiveBoolCell(true);
    co_await Engine::WaitForSecondsRealtime{_reloadTime};
    if (_isActive) _isActive->Value = false;
    SetActiveBoolCell(false);
}

}  // namespace GameCore::InteractiveObject
