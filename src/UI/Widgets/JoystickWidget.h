#pragma once
// The on-screen movement stick. A press places the stick's background under the finger; a drag
// moves the stick within the background's radius (beyond it, with FollowTap, the background
// follows the finger); an offset below IgnoreRangeRelative of the radius reads zero. Input is
// the offset over the radius. One pointer at a time: a second press is ignored while one holds.
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace UI::Widgets {

class JoystickWidget : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IInitializePotentialDragHandler,
                       public Engine::IDragHandler {
    friend struct ::GameCore::GameStatics;

public:
    // The last widget created.
    static JoystickWidget* Instance() { return instance_.get(); }

    Engine::Vector2 Input() const { return input_; }
    bool Pressed() const { return pressed_; }
    float Radius() const { return _radius; }

    // Called with the last input when the pointer lets go.
    GameCore::Action<Engine::Vector2> OnRelease;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // The stick follows from the first pixel, not after the drag threshold.
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<Engine::RectTransform> _stick;
    Engine::Ref<Engine::CanvasGroup> _cg;
    bool Invisible = false;
    float IgnoreRangeRelative = 0.1f;
    bool FollowTap = false;

protected:
    void Awake() override;
    void OnDisable() override;

    Engine::Vector2 input_{0, 0};
    bool pressed_ = false;

private:
    bool ToLocal(const Engine::PointerEventData& eventData, Engine::Vector2& local) const;
    void Center();

    int _pointerId = 0;
    float _radius = 0;
    bool _firstPointerDown = true;

    static inline Engine::Ref<JoystickWidget> instance_;
};

}  // namespace UI::Widgets
