/*
 * Decides which engine modules a runtime gets and adds them in a fixed order. BackendOnly and
 * Testing start from the defaults, where every module is wanted, and switch off what they leave
 * out. AssembleModules takes the set by value, so it can move the input source out of it.
 */
#include "engine/app/ModuleSet.h"

#include "engine/animation/AnimationWorld.h"
#include "engine/app/AppSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/NetModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/ServicesModule.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

ModuleSet ModuleSet::BackendOnly() {
    ModuleSet s;
    s.physics = s.navigation = s.audio = s.ui = s.animation = s.timeline = s.net = s.services = false;
    return s;
}

ModuleSet ModuleSet::Testing(std::unique_ptr<IInputSource> source) {
    ModuleSet s;
    s.render = s.app = s.physics = s.navigation = s.audio = s.ui = s.animation = s.timeline = false;
    s.inputSource = std::move(source);
    return s;
}

namespace {
// A module the runtime already has stays as it is, and the arguments meant for a new one go
// unused; calling AssembleModules twice therefore adds nothing twice.
template <class T, class... Args>
void AddMissing(Runtime& rt, bool wanted, Args&&... args) {
    if (wanted && !rt.GetModule<T>()) rt.AddModule(std::make_unique<T>(std::forward<Args>(args)...));
}
}  // namespace

void AssembleModules(Runtime& rt, ModuleSet set) {
    AddMissing<RenderWorld>(rt, set.render);
    AddMissing<InputSystem>(rt, set.input, std::move(set.inputSource));
    AddMissing<AppSystem>(rt, set.app);
    AddMissing<PhysicsWorld>(rt, set.physics);
    AddMissing<NavigationWorld>(rt, set.navigation);
    AddMissing<AudioWorld>(rt, set.audio, set.audioOptions);
    AddMissing<UiWorld>(rt, set.ui);
    AddMissing<AnimationWorld>(rt, set.animation);
    AddMissing<TimelineWorld>(rt, set.timeline);
    // Shares the timeline flag, so the two worlds are switched together.
    AddMissing<CameraWorld>(rt, set.timeline);
    AddMissing<NetModule>(rt, set.net);
    AddMissing<ServicesModule>(rt, set.services);
    // Also reaches a render or application module that was there before the call.
    if (auto* render = rt.GetModule<RenderWorld>()) render->SetScreenSize(set.width, set.height);
    if (auto* app = rt.GetModule<AppSystem>()) app->fullScreen = set.fullScreen;
}

}  // namespace Engine
