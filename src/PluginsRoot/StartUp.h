#pragma once
// The older kit's persistent start-up object: it starts the advertisement service with the
// authored record (consent flow, then the SDK) and reports completion (Initializer::OnComplete)
// once, on the frame after someone began to wait for it, so that the first scene change of a run
// goes on. A copy brought by a later load of the loading scene removes itself.
#include "PluginsRoot/PluginConfig/AppLovinConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace PluginsRoot {

class StartUp : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    static StartUp* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

    // Off: it never reports (tests of the kit wait switch it off).
    bool reportCompletion = true;
    // The ad-mediation record (authored).
    AppLovinConfig AppLovin;

private:
    static inline Engine::Ref<StartUp> instance_;
    long long waiterSeenFrame_ = -1;
    bool reported_ = false;
};

}  // namespace PluginsRoot
