#include "UI/InGame/InGameSelection.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameSelection, "GameCore.UI.InGame.InGameSelection").Base("GameCore.UI.Core.UISimpleElement");

void InGameSelection::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("cursorText", cursorText);
}

void InGameSelection::SetText(bool, const std::string&) {}

}  // namespace GameCore::UI::InGame
