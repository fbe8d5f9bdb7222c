#include "GameCore/InteractiveObject/InteractiveTimer.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractiveTimer, "GameCore.InteractiveObject.InteractiveTimer").Base("Engine.Behaviour");

void InteractiveTimer::Fields(Engine::FieldVisitor& f) {
    f("_observableCell", _observableCell);
    f("_isActive", _isActive);
    f("_time", _time);
}

void InteractiveTimer::Start() {
    if (!_observableCell || !_isActive) {
        Engine::Debug::LogError("InteractiveTimer on '" + gameObject()->name() + "': no _observableCell or _isActive");
        return;
    }
    _subscription = _observableCell->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &InteractiveTimer::OnChanged));
}

void InteractiveTimer::OnDestroy() { _subscription.Dispose(); }

// Every change until the first wait ends starts a wait; the first to end sets the cell and ends
// the listening, and the later ones find it over.
void InteractiveTimer::OnChanged(bool) { StartRoutine(Wait()); }

Engine::Routine InteractiveTimer::Wait() {
    co_await Engine::WaitForSeconds{_time};
    if (fired_) co_return;
    fired_ = true;
    if (_isActive) _isActive->Value = true;
    _subscription.Dispose();
}

}  // namespace GameCore::InteractiveObject
