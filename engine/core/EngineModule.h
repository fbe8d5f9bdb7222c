#pragma once
// A platform module's hooks into the player loop (physics, navigation, animation, audio, render).
#include <string>

namespace Engine {

class Scene;
class Runtime;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual const char* ModuleName() const = 0;
    virtual void OnInput() {}                  // 2. input sampling
    virtual void OnFixedStep(float) {}         // 3. after FixedUpdate: physics step and its messages
    virtual void OnPoll() {}                   // 5. after routines and tasks: web requests, service callbacks
    virtual void OnAgents(float) {}            // 6. navigation agents move
    virtual void OnAnimate(float) {}           // 7. animators and timelines
    virtual void OnCameraPlacement() {}        // 9. virtual-camera brain
    virtual void OnRender() {}                 // 10. rendering; audio follows its objects here too
    virtual void OnSceneBuilt(Scene&) {}       // a scene was built, before its objects wake (navigation mesh)
    virtual void OnSceneActivated(Scene&) {}   // a scene's objects were activated
    virtual void OnSceneUnloaded(Scene&) {}
    virtual void OnShutdown() {}
};

}  // namespace Engine
