#pragma once
// Makes the pickable items glow once the player has stood still for timeBeforeHighlight seconds,
// and stops the glow as soon as he moves at treshhold or faster; an item in the hand never glows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CharacterController;
}
namespace GameCore::Item {
class Item;
}

namespace GameCore {

class MeshHighlight;

class AttentionController : public Engine::Behaviour {
public:
    float timeBeforeHighlight = 5;
    Engine::Ref<MeshHighlight> highlight;
    float treshhold = 0.3f;

    bool IsHighlight() const { return isHighlight; }

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

private:
    void OnItemUpdate(std::shared_ptr<Item::Item> previous, std::shared_ptr<Item::Item> next);

    bool isMove = false;
    bool isHighlight = false;
    Engine::Ref<Engine::CharacterController> player;
    float timeNotMove = 0;
};

}  // namespace GameCore
