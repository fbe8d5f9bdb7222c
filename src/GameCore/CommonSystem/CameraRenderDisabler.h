#pragma once
// A full-screen cover over the world view while a scene sets itself up. OnCameraState(false)
// covers the view with every live cover, true shows the world.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
}

namespace GameCore {

class CameraRenderDisabler : public Engine::Behaviour {
public:
    static inline GameEvent<bool> OnCameraState;  // isActive

    void Awake() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Canvas> canvas;

private:
    void OnState(bool isActive);
};

}  // namespace GameCore
