/*
 * Listens to a static event from Awake to OnDestroy and enables its canvas when the flag is false.
 */
#include "GameCore/CommonSystem/CameraRenderDisabler.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace GameCore {

ENGINE_REGISTER(CameraRenderDisabler, "GameCore.CameraRenderDisabler").Base("Engine.Behaviour");

void CameraRenderDisabler::Fields(Engine::FieldVisitor& f) { f("canvas", canvas); }

void CameraRenderDisabler::Awake() { OnCameraState.Subscribe(Action<bool>(this, &CameraRenderDisabler::OnState)); }

void CameraRenderDisabler::OnDestroy() {
    // The event outlives the component; an equal Action built afresh identifies the subscription
    // to remove.
    OnCameraState.UnSubscribe(Action<bool>(this, &CameraRenderDisabler::OnState));
}

void CameraRenderDisabler::OnState(bool isActive) {
    // Without a canvas the event is ignored.
    if (Engine::Canvas* c = canvas.get()) c->set_enabled(!isActive);
}

}  // namespace GameCore
