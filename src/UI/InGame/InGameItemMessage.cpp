#include "UI/InGame/InGameItemMessage.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameItemMessage, "GameCore.UI.InGame.InGameItemMessage").Base("GameCore.UI.Core.UISimpleElement");

void InGameItemMessage::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("duration", duration);
    f("label", label);
    f("image", image);
    f("container", container);
}

void InGameItemMessage::ShowMessage(const std::string&, Item::ItemType) {}

}  // namespace GameCore::UI::InGame
