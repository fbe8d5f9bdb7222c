/*
 * Combines the states of two trigger areas into one bool. Start subscribes the same handler to
 * both, and each event leads to Refresh, which reads both areas afresh, so the order of their
 * events does not matter. OnDestroy takes the subscriptions back.
 */
#include "GameCore/TriggerAreas/LockTriggerController.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(LockTriggerController, "GameCore.InteractiveObject.LockTriggerController").Base("Engine.Behaviour");

void LockTriggerController::Fields(Engine::FieldVisitor& f) {
    f("_goodArea", _goodArea);
    f("_badAtea", _badAtea);
    f("_isLock", _isLock);
}

void LockTriggerController::Start() {
    // If one reference is missing, nothing is subscribed and Start writes no value.
    if (!_goodArea || !_badAtea || !_isLock) {
        Engine::Debug::LogError("LockTriggerController on '" + gameObject()->name() +
                                "': _goodArea, _badAtea and _isLock must all be set");
        return;
    }
    const GameEvent<bool>::Handler handler(this, &LockTriggerController::OnAreaChanged);
    _goodArea->OnChangeTriggerState.Subscribe(handler);
    _badAtea->OnChangeTriggerState.Subscribe(handler);
    // Kept apart from the public fields, so OnDestroy unsubscribes from the areas used at Start
    // even if those fields have been reassigned since.
    subscribedGood_ = _goodArea;
    subscribedBad_ = _badAtea;
    // Sets the value from the areas' present state, without waiting for a first event.
    Refresh();
}

// The areas may outlive the lock: leave their events as they were before it started.
void LockTriggerController::OnDestroy() {
    // Built from the same object and method as in Start, so that it stands for the handler
    // subscribed there.
    const GameEvent<bool>::Handler handler(this, &LockTriggerController::OnAreaChanged);
    if (subscribedGood_) subscribedGood_->OnChangeTriggerState.UnSubscribe(handler);
    if (subscribedBad_) subscribedBad_->OnChangeTriggerState.UnSubscribe(handler);
    subscribedGood_.Reset();
    subscribedBad_.Reset();
}

void LockTriggerController::OnAreaChanged(bool) { Refresh(); }

void LockTriggerController::Refresh() {
    if (!_isLock) return;
    const bool inGood = _goodArea && _goodArea->OnTrigger();
    const bool inBad = _badAtea && _badAtea->OnTrigger();
    // Standing in both areas gives false: the bad area outweighs the good one.
    _isLock->Value = inGood && !inBad;
}

}  // namespace GameCore::InteractiveObject
