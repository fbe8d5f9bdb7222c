/*
 * Waits for a cell to change to the expected value, then after a delay raises OnAttention at a
 * chosen point. Start subscribes OnChanged, which starts the Lure routine; on Ghost the component
 * disables itself and does not subscribe.
 */
#include "GameCore/Environment/MonoAttention.h"

#include "Amble/Player.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(MonoAttention, "GameCore.MonoAttention").Base("Engine.Behaviour");

void MonoAttention::Fields(Engine::FieldVisitor& f) {
    f("_expectedValue", _expectedValue);
    f("_boolCellContainer", _boolCellContainer);
    f("_delay", _delay);
    f("_attentionTransform", _attentionTransform);
    f("_isLoud", _isLoud);
    f("_isOneApplication", _isOneApplication);
}

void MonoAttention::Start() {
    if (DifficultyController::CurrentType() == DifficultyType::Ghost) {
        set_enabled(false);
        return;
    }
    if (BoolCellContainer* c = _boolCellContainer.get())
        _listener = c->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &MonoAttention::OnChanged));
}

void MonoAttention::OnDestroy() { _listener.Dispose(); }

void MonoAttention::OnChanged(bool value) {
    // The enabled state is tested here because disabling the component does not dispose the
    // listener.
    if (value != _expectedValue || !isActiveAndEnabled()) return;
    // Once only: later changes are not heard even while the first lure waits.
    if (_isOneApplication) _listener.Dispose();
    // Without _isOneApplication, each match during the delay starts its own routine, so several
    // lures can be pending.
    StartRoutine(Lure());
}

Engine::Routine MonoAttention::Lure() {
    co_await Engine::WaitForSeconds{_delay};
    // The player found here is stored, so later lures use the same transform without a new lookup.
    if (!_attentionTransform)
        if (GameReference* root = GameReference::Inst())
            if (Amble::Player* p = root->Player()) _attentionTransform.Reset(p->transform());
    Engine::Transform* at = _attentionTransform.get();
    if (!at) co_return;
    // Read after the delay, so a target that moved meanwhile lures to where it is now.
    Attention attention(at->position());
    attention.Loud = _isLoud;
    GameEventManager::OnAttention.Invoke(attention);
    if (_isOneApplication) set_enabled(false);
}

}  // namespace GameCore
