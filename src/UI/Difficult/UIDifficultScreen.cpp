/*
 * Turns the popup's selection into a call on DifficultyController and remembers the last index
 * applied. That memory is static, so it outlives the popup and is shared by its instances.
 */
#include "UI/Difficult/UIDifficultScreen.h"

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::Difficult {

ENGINE_REGISTER(UIDifficultScreen, "GameCore.UI.Difficult.UIDifficultScreen")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("SelectDifficult", &UIDifficultScreen::SelectDifficult)
    .Op("CloseScreen", &UIDifficultScreen::CloseScreen)
    .Op("OpenAllDifficults", &UIDifficultScreen::OpenAllDifficults);

int UIDifficultScreen::FontCharSize() { return LexiLoc::GetCurrentLanguage() == "English" ? 43 : 38; }

void UIDifficultScreen::Init() {}
void UIDifficultScreen::DeInit() {}
void UIDifficultScreen::SelectDifficult(int index) {
    // Picking 2 twice applies it once; after prevSelected goes back to -1, picking 2 applies it
    // again.
    if (index == prevSelected) return;
    // The index is cast directly, so callers must pass the numeric values of DifficultyType.
    DifficultyController::ApplyDifficulty(static_cast<DifficultyType>(index));
    prevSelected = index;
}

void UIDifficultScreen::CloseScreen() {}

void UIDifficultScreen::OpenAllDifficults() {
    // Without a controller instance the request is dropped.
    if (DifficultyController* controller = DifficultyController::Instance()) controller->OpenAllDifficults();
}

}  // namespace GameCore::UI::Difficult
