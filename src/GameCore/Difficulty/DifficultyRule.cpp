/*
 * Compares the match's difficulty with its own once, on waking, and puts the result into a bool
 * cell for others to read.
 */
#include "GameCore/Difficulty/DifficultyRule.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(DifficultyRule, "GameCore.DifficultyRule").Base("Engine.Behaviour");

void DifficultyRule::Fields(Engine::FieldVisitor& f) {
    f("difficulty", difficulty);
    f("targetCell", targetCell);
    f("isInverse", isInverse);
}

void DifficultyRule::Awake() {
    auto* cell = targetCell.get();
    if (!cell) return;
    // Hard in a Hard match gives true; with isInverse, true != true gives false.
    bool value = (difficulty == DifficultyController::CurrentType()) != isInverse;
    cell->Value = value;  // holds when the container wakes after this rule
    cell->SetValue(value);
}

}  // namespace GameCore
