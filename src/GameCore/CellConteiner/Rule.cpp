/*
 * Merges the conditions at Awake and writes each merged value, inverted if asked, to the container
 * beside it.
 */
#include "GameCore/CellConteiner/Rule.h"

#include "GameCore/CellConteiner/MergeHelper.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(Rule, "GameCore.Rule").Base("Engine.Behaviour");

void Rule::Fields(Engine::FieldVisitor& f) {
    f("invertResultValue", invertResultValue);
    f("Conditions", Conditions);
}

void Rule::Awake() {
    _state.Reset(GetComponent<BoolCellContainer>());
    _merged = MergeHelper::Merge(*this);
    _binding = _merged->Bind(Tidepool::Callback<bool>(this, &Rule::OnMerged));
}

void Rule::OnDestroy() { _binding.Dispose(); }

void Rule::OnMerged(bool value) {
    BoolCellContainer* state = _state.get();
    if (!state) return;
    // An exclusive or: a merged true with invertResultValue set gives false.
    bool result = value != invertResultValue;
    state->SetValue(result);
    // Needed when the container's Awake runs later: it copies Value into the cell and would bring
    // back the authored one.
    state->Value = result;
}

}  // namespace GameCore
