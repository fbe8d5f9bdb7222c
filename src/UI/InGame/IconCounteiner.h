#pragma once
#include "GameCore/InteractiveObject/ActionIconType.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameCore::UI::InGame {

// The object an action button shows for one icon type.
struct IconCounteiner {
    InteractiveObject::ActionIconType IconType = InteractiveObject::ActionIconType::Handle;
    Engine::Ref<Engine::GameObject> Icon;

    void Fields(Engine::FieldVisitor& f) {
        f("IconType", IconType);
        f("Icon", Icon);
    }
};

}  // namespace GameCore::UI::InGame
