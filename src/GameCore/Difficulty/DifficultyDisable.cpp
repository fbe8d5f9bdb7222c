/*
 * Decides once, at start, whether its object is active for the match's difficulty.
 */
#include "GameCore/Difficulty/DifficultyDisable.h"

#include "GameCore/Difficulty/DifficultyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(DifficultyDisable, "GameCore.DifficultyDisable").Base("Engine.Behaviour");

void DifficultyDisable::Fields(Engine::FieldVisitor& f) {
    f("difficulty", difficulty);
    f("isInverse", isInverse);
}

// With isInverse, != flips the comparison: Easy in an Easy match gives true != true, so the object
// is hidden.
void DifficultyDisable::Start() { gameObject()->SetActive((difficulty == DifficultyController::CurrentType()) != isInverse); }

}  // namespace GameCore
