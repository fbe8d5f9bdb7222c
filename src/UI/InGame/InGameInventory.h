#pragma once
// The HUD's bar of inventory slot views, as scenes and callers name it; it shows nothing.
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Transform;
}

namespace GameCore::UI::InGame {

class InGameInventory : public Core::UISimpleElement {
public:
    void InitSlots();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Transform> containerTransform;
};

}  // namespace GameCore::UI::InGame
