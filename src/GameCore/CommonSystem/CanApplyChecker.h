#pragma once
// Runs one-shot condition watchers after every frame's updates. The checker lives on a scene
// object of its own ("DistanceChecker"), made on the first registration and removed once its
// last watcher has fired, so it never outlives the scene its watchers belong to. A watcher
// cannot be cancelled: it ends by firing, or unfired when a node it reads is destroyed.
#include <memory>
#include <vector>

#include "GameCore/CommonSystem/ICanApply.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore::CommonSystem {

class CanApplyChecker : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The live checker, made when there is none; none without a running engine.
    static CanApplyChecker* Inst();
    // OnEnd runs once start comes within minDist of end.
    static void RegisterTransform(Engine::Transform* start, Engine::Transform* end, float minDist, Action<> OnEnd);
    // OnEnd runs once executor faces target within minAngle degrees.
    static void RegisterAngle(Engine::Transform* executor, Engine::Transform* target, float minAngle, Action<> OnEnd,
                              bool angle2D);

    // Watchers waiting, in registration order.
    const std::vector<std::unique_ptr<ICanApply>>& subscriptionsList() const { return subscriptionsList_; }

    void LateUpdate() override;

private:
    static void Register(std::unique_ptr<ICanApply> watcher);
    static inline Engine::Ref<CanApplyChecker> inst;
    std::vector<std::unique_ptr<ICanApply>> subscriptionsList_;
};

}  // namespace GameCore::CommonSystem
