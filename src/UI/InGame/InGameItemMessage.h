#pragma once
// The in-game item message: while enabled it takes UIEventManager::OnInGameItemMessage(term,
// item) and shows for `duration` seconds the localised term, ", ", the localised
// "Ingame.NeedItem", a blank and the item's localised name in double quotation marks, with the
// item's icon.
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
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float duration = 1.5f;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> container;
    float timer = 0;
};

}  // namespace GameCore::UI::InGame
