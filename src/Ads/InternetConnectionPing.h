#pragma once
// The internet check: a ping of the maker's server (pingHost, authored) with a budget of 2 s of
// real time, which answers HasConnect only when the ping came back within it. The last started
// component is the registered one that HasInternet runs on.
#include <string>

#include "Ads/InternetConnectionType.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Common {

class InternetConnectionPing : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    using ResultCallback = Action<InternetConnectionType>;

    // "host" or "host:port".
    std::string pingHost;

    static InternetConnectionPing* Instance() { return instance_.get(); }

    // Runs the check on the registered component; without one, on the persistent application
    // object; with neither it answers Disconnect at once.
    static void HasInternet(ResultCallback callback);
    // The check as a routine to run or wait on; it pings the registered component's host.
    static Engine::Routine TestInternet(ResultCallback callback);

    void Start() override;
    void Fields(Engine::FieldVisitor& f) override;

    static constexpr float kBudgetSeconds = 2.0f;

private:
    static inline Engine::Ref<InternetConnectionPing> instance_;
};

}  // namespace GameCore::Common
