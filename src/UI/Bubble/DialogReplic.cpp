/*
 * Drives one tween forward and backward, with isOpen_ recording the requested state rather than
 * the end of the animation. Open and Close drop the finish listeners first, so a caller that wants
 * one must add it after the call.
 */
#include "UI/Bubble/DialogReplic.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(DialogReplic, "DialogReplic")
    .Base("Engine.Behaviour")
    .Op("Open", &DialogReplic::Open)
    .Op("Close", &DialogReplic::Close);

void DialogReplic::Fields(Engine::FieldVisitor& f) {
    f("DialogText", DialogText);
    f("backgroundBlack", backgroundBlack);
    f("canvas", canvas);
    f("ReplicTween", ReplicTween);
}

void DialogReplic::Open() {
    if (isOpen_) return;
    Lumo::LumoTweener* tween = ReplicTween.get();
    if (tween) tween->OnFinish().RemoveAllListeners();
    isOpen_ = true;
    if (tween) tween->Play(false, tween->Progress());
}

void DialogReplic::Close() {
    if (!isOpen_) return;
    if (Lumo::LumoTweener* tween = ReplicTween.get()) {
        tween->OnFinish().RemoveAllListeners();
        tween->PlayReverse(false, tween->Progress());
    }
    isOpen_ = false;
}

// Skips the backward animation and does not check isOpen_, so it also resets a bubble whose
// closing tween is still running.
void DialogReplic::ForceClose() {
    if (Lumo::LumoTweener* tween = ReplicTween.get()) {
        tween->SetProgress(0);
        tween->Stop();
    }
    isOpen_ = false;
}

Engine::Routine DialogReplic::WaitUpdateImage(Engine::Image* image) {
    // The image may be destroyed during the frame's wait, so the routine keeps a handle and tests
    // it again before enabling.
    Engine::Ref<Engine::Image> held(image);
    if (!held) co_return;
    held->set_enabled(false);
    co_await Engine::WaitForNextFrame{};
    if (held) held->set_enabled(true);
}
