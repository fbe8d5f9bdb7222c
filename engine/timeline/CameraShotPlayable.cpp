/*
 * Puts a virtual camera on a brain for as long as a timeline clip plays, by holding one override
 * on it. Show runs on entry and again on each processed frame, so a camera or brain that appears
 * late is still picked up. Leaving the clip, pausing or stopping the graph ends in Clear.
 */
#include "engine/timeline/CameraShotPlayable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/timeline/CameraBrain.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/PlayableDirector.h"

namespace Engine {

ENGINE_PLAYABLE(CameraShotPlayable, "Camera");

void CameraShotPlayable::Fields(FieldVisitor& f) { f("camera", camera); }

void CameraShotPlayable::Show(const PlayableInfo& info) {
    // Already shown. If the brain has been destroyed, brain_ reads as null and the lookup runs
    // again.
    if (overrideId_ && brain_) return;
    auto* brain = dynamic_cast<CameraBrain*>(info.binding);
    if (!brain)
        if (auto* world = Runtime::Current() ? Runtime::Current()->GetModule<CameraWorld>() : nullptr)
            brain = world->FirstBrain();
    Object* ref = info.director ? info.director->GetReferenceValue(camera) : nullptr;
    auto* vcam = dynamic_cast<VirtualCamera*>(ref);
    if (!vcam)
        if (auto* go = dynamic_cast<GameObject*>(ref)) vcam = go->GetComponent<VirtualCamera>();
    if (!brain || !vcam) {
        // Show is retried each frame, so the warning is given once per playback copy.
        if (!warned_)
            Debug::LogWarning("Camera clip '" + camera + "': " + (brain ? "no virtual camera under that key" : "no camera brain"));
        warned_ = true;
        return;
    }
    brain_.Reset(brain);
    overrideId_ = brain->PushOverride(vcam);
}

void CameraShotPlayable::Clear() {
    if (CameraBrain* b = brain_.get(); b && overrideId_) b->ClearOverride(overrideId_);
    // Reset along with brain_, so a second Clear does nothing and the next Show pushes anew.
    overrideId_ = 0;
    brain_.Reset();
}

void CameraShotPlayable::OnBehaviourPlay(const PlayableInfo& info) { Show(info); }
void CameraShotPlayable::ProcessFrame(const PlayableInfo& info, Object*) { Show(info); }
void CameraShotPlayable::OnBehaviourPause(const PlayableInfo&) { Clear(); }
void CameraShotPlayable::OnGraphStop(const PlayableInfo&) { Clear(); }

}  // namespace Engine
