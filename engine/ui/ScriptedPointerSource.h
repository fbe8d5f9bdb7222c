#pragma once
// Pointers driven by test code, frame by frame: fingers go down, move and lift; the mouse moves
// and presses its primary button. Each Sample reports what happened since the previous one.
#include <map>
#include <optional>

#include "engine/ui/IPointerSource.h"

namespace Engine {

class ScriptedPointerSource final : public IPointerSource {
public:
    // Touches. Pressing a finger that is down, or moving or lifting one that is not, is ignored.
    void Press(int fingerId, const Vector2& position);
    void Move(int fingerId, const Vector2& position);
    void Release(int fingerId);
    void Release(int fingerId, const Vector2& position);
    bool IsDown(int fingerId) const;

    // The mouse is present once it has been moved or pressed.
    void MouseMove(const Vector2& position);
    void MouseDown();
    void MouseUp();
    void MouseDown(const Vector2& position) { MouseMove(position); MouseDown(); }
    void MouseUp(const Vector2& position) { MouseMove(position); MouseUp(); }
    void RemoveMouse() { mouse_.reset(); }

    std::vector<PointerInput> Sample() override;

private:
    struct State {
        Vector2 position;
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    std::map<int, State> touches_;
    std::optional<State> mouse_;
};

}  // namespace Engine
