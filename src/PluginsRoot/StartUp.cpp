/*
 * Keeps one StartUp object alive across scenes, starts the ads from it and raises the completion
 * event from Update. Awake settles which object is the instance, and Start relies on that choice.
 */
#include "PluginsRoot/StartUp.h"

#include "Ads/AppLovinController.h"
#include "PluginsRoot/Initializer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace PluginsRoot {

ENGINE_REGISTER(StartUp, "PluginsRoot.StartUp").Base("Engine.Behaviour");

void StartUp::Fields(Engine::FieldVisitor& f) {
    f("reportCompletion", reportCompletion);
    f("AppLovin", AppLovin);
}

void StartUp::Awake() {
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    instance_.Reset(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void StartUp::Start() {
    // A copy rejected in Awake must not start the ads a second time.
    if (instance_.get() != this) return;
    GameCore::Common::AppLovinController::LoadAndShowCmpFlow();
    GameCore::Common::AppLovinController::Initialize(AppLovin);
}

void StartUp::Update() {
    if (reported_ || !reportCompletion) return;
    if (Initializer::OnComplete.GetInvocationList().empty()) return;
    long long frame = Engine::Time::frameCount();
    // Remembers the frame in which a listener was first seen: seen in frame 10, the event is
    // raised in frame 11 at the earliest.
    if (waiterSeenFrame_ < 0) {
        waiterSeenFrame_ = frame;
        return;
    }
    if (frame <= waiterSeenFrame_) return;
    // Set before the call, so a handler that throws or re-enters can't cause a second report.
    reported_ = true;
    Initializer::OnComplete.Invoke();
}

}  // namespace PluginsRoot
