#pragma once
// The in-game item message: while enabled it takes UIEventManager::OnInGameItemMessage(term,
// item) and shows for `duration` seconds the localised term, ", ", the localised
// "Ingame.NeedItem", a blank and the item's localised name in double quotation marks, with the
// item's icon.
// What exists now: the declaration; the behaviour comes with the in-game screen.
#include <string>

#include "GameCore/Item/ItemType.h"
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace GameCore::UI::InGame {

class InGameItemMessage : public Core::UISimpleElement {
public:
    void ShowMessage(const std::string& text, Item::ItemType itemType);
    void Fields(Engine::FieldVisitor& f) override;

    float duration = 1.5f;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> container;
    float timer = 0;
};

}  // namespace GameCore::UI::InGame
