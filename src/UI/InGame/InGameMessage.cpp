#include "UI/InGame/InGameMessage.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameMessage, "GameCore.UI.InGame.InGameMessage").Base("GameCore.UI.Core.UISimpleElement");

void InGameMessage::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("duration", duration);
    f("label", label);
}

void InGameMessage::ShowMessage(const std::string&) {}

}  // namespace GameCore::UI::InGame
