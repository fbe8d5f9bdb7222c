/*
 * Puts together the screen machine of a scene and takes it down again in two stages, first the
 * visible state, then the elements. The built_ flag ties the stages together: a controller that
 * found no root skips both, so it leaves a machine installed by another controller alone.
 */
#include "UI/Core/UIController.h"

#include <memory>

#include "GameCore/Tools/Log.h"
#include "UI/Core/ElementPool.h"
#include "UI/Core/ScreenStateCollection.h"
#include "UI/Core/StateMachine.h"
#include "UI/Core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::UI::Core {

ENGINE_REGISTER(UIController, "GameCore.UI.Core.UIController").Base("Engine.Behaviour");

void UIController::Fields(Engine::FieldVisitor& f) { f("startState", startState); }

void UIController::Awake() {
    Engine::Transform* root = gameObject() ? transform()->root() : nullptr;
    if (!root) {
        Log::Write("UIController error: rootCanvas can't be found");
        return;
    }
    ElementPool pool;
    pool.RegisterAll(root->gameObject());
    ScreenStateCollection states;
    states.RegisterAll();
    // Both tables are moved into the machine, so they must be filled before this line and not used
    // after it.
    UIManager::Init(std::make_unique<StateMachine>(std::move(pool), std::move(states)));
    built_ = true;
    // Must follow Init, since without a machine of this run UIManager would only note the state
    // id.
    UIManager::OpenScreen(startState);
}

void UIController::OnDisable() {
    if (!built_) return;
    UIManager::CloseAllPopups();
    UIManager::OpenScreen(ScreenStateEnum::None);
}

void UIController::OnDestroy() {
    if (built_) UIManager::DeInit();
}

}  // namespace GameCore::UI::Core
