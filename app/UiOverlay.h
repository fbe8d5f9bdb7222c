#pragma once
// The game's UI on the desktop: the UI world fed by the mouse or the fingers, drawn through the
// back end's ImGui overlay with the label font and the sprite atlases.
#include <memory>

namespace Engine {
class DesktopBackend;
class Runtime;
class UiImGuiRenderer;
}  // namespace Engine

class UiOverlay {
public:
    // Feeds the runtime's UI world (AssembleModules adds it) with the mouse, or the fingers while
    // any is down, as its pointers.
    explicit UiOverlay(Engine::Runtime& rt);
    ~UiOverlay();
    // Hooks the drawing into the desktop back end.
    void Attach(Engine::DesktopBackend& backend);

private:
    Engine::Runtime& rt_;
    std::unique_ptr<Engine::UiImGuiRenderer> renderer_;
};
