#include "UI/InGame/UIHand.h"

#include <stdexcept>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(UIHand, "UIHand").Base("Engine.Behaviour");

void UIHand::Fields(Engine::FieldVisitor& f) { f("_itemTransform", _itemTransform); }

GameCore::Item::ItemTag* UIHand::GetHandItem(const GameCore::Item::Item&) const {
    throw std::out_of_range("UIHand: no hand model for this item");
}
