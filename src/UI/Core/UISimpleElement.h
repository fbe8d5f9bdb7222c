#pragma once
// Base of nearly every screen, popup and HUD element. Without useCanvas, opening and closing
// toggle the element's object; with it, closing only disables the element's canvas, so the
// object keeps its per-frame work and subscriptions.
#include "UI/Core/IUIElement.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
}

namespace GameCore::UI::Core {

class UISimpleElement : public Engine::Behaviour, public IUIElement {
public:
    void Open() override;
    void Close() override;
    void Fields(Engine::FieldVisitor& f) override;

    bool useCanvas = false;

protected:
    // The element's own canvas, looked up on its object at first use.
    Engine::Canvas* canvas();

private:
    Engine::Ref<Engine::Canvas> canvas_;
};

}  // namespace GameCore::UI::Core
