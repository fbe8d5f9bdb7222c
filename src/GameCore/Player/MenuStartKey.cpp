#include "GameCore/Player/MenuStartKey.h"

#include "GameCore/CommonSystem/SceneChanger.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/input/Input.h"

namespace GameCore {

ENGINE_REGISTER(MenuStartKey, "GameCore.MenuStartKey").Base("Engine.Behaviour");

void MenuStartKey::Fields(Engine::FieldVisitor& f) { f("button", button); }

void MenuStartKey::Update() {
    // The scene changer ignores a second press while the change runs.
    if (Engine::Input::GetButtonDown(button)) SceneChanger::LoadSceneAsync(SceneChanger::SceneList::Game);
}

}  // namespace GameCore
