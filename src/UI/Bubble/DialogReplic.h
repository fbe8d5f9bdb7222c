#pragma once
// The tweened speech bubble that the dialog bubbles and the toast are built on. Open and Close
// are ignored when already in that state; each clears the tween's finish listeners and plays it
// forward or backward from where it stands.
#include "LumoTweens/LumoTweener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Canvas;
class Image;
class Text;
}  // namespace Engine

class DialogReplic : public Engine::Behaviour {
public:
    // When the image exists it is disabled for one frame, then enabled again.
    static Engine::Routine WaitUpdateImage(Engine::Image* image);

    virtual void Open();
    virtual void Close();
    virtual void ForceClose();
    bool IsOpen() const { return isOpen_; }

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Text> DialogText;
    Engine::Ref<Engine::Image> backgroundBlack;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Lumo::LumoTweener> ReplicTween;

protected:
    bool isOpen_ = false;
};
