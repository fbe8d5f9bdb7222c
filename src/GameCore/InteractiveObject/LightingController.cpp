/*
 * Decides once, at start, whether a highlight may be shown. If not, Start hides it directly by
 * calling OnCell with true; otherwise OnCell is bound to boolCell and hides it when the cell is
 * true.
 */
#include "GameCore/InteractiveObject/LightingController.h"

#include "GameCore/AB/ABTestGroup.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/User/SaveManager.h"
#include "Statistic/GameMetrics.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(LightingController, "GameCore.InteractiveObject.LightingController").Base("Engine.Behaviour");

void LightingController::Fields(Engine::FieldVisitor& f) {
    f("lighting", lighting);
    f("boolCell", boolCell);
    f("switchOffInTutorial", switchOffInTutorial);
}

bool LightingController::CanLighting() {
    if (ABTestGroup::GetUserGroupType() == AB_GroupType::GROUP_B) return false;
    if (DifficultyController::CurrentType() == DifficultyType::Ghost || SaveManager::IsTutorial()) return true;
    return Analytics::GameMetrics::IsFirstSession();
}

void LightingController::Start() {
    // switchOffInTutorial wins over CanLighting: until the game tutorial is finished the highlight
    // is hidden, even on Ghost difficulty.
    if ((switchOffInTutorial && !SaveManager::IsFinishGameTutorial()) || !CanLighting()) {
        OnCell(true);
        return;
    }
    if (BoolCellContainer* cell = boolCell.get())
        binding_ = cell->Cell.Bind(Tidepool::Callback<bool>(this, &LightingController::OnCell));
}

void LightingController::OnDestroy() { binding_.Dispose(); }

void LightingController::OnCell(bool value) {
    // A false value is ignored, so a cell going true and then false leaves the highlight hidden.
    if (Engine::GameObject* l = lighting.get(); value && l && l->activeSelf()) l->SetActive(false);
}

}  // namespace GameCore::InteractiveObject
