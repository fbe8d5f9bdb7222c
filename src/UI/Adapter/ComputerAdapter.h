#pragma once
// Keyboard and mouse: the raw named axes "Horizontal"/"Vertical" move, "Mouse X"/"Mouse Y" look;
// on the limited screen of a keypad the cursor is free and nothing is written.
#include "UI/Adapter/Adapter.h"

namespace GameCore::UI::Adapter {

class ComputerAdapter : public Adapter {
public:
    Engine::Vector2 GetRotateInput() override;
    Engine::Vector3 GetMovementInput() override;
};

}  // namespace GameCore::UI::Adapter
