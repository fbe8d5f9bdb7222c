#include "GameCore/CommonSystem/CanApplyChecker.h"

#include "GameCore/CommonSystem/AngleController.h"
#include "GameCore/CommonSystem/DistanceController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::CommonSystem {

ENGINE_REGISTER(CanApplyChecker, "GameCore.CommonSystem.CanApplyChecker").Base("Engine.Behaviour");

CanApplyChecker* CanApplyChecker::Inst() {
    if (inst) return inst.get();
    Engine::GameObject* go = Engine::GameObject::Create("DistanceChecker");
    if (!go) return nullptr;
    inst.Reset(go->AddComponent<CanApplyChecker>());
    return inst.get();
}

void CanApplyChecker::RegisterTransform(Engine::Transform* start, Engine::Transform* end, float minDist,
                                        Action<> OnEnd) {
    if (!Engine::Alive(start) || !Engine::Alive(end)) {
        Engine::Debug::LogError("CanApplyChecker.RegisterTransform: start and end must both exist");
        return;
    }
    Register(std::make_unique<DistanceController>(start, end, minDist, std::move(OnEnd)));
}

void CanApplyChecker::RegisterAngle(Engine::Transform* executor, Engine::Transform* target, float minAngle,
                                    Action<> OnEnd, bool angle2D) {
    if (!Engine::Alive(executor) || !Engine::Alive(target)) {
        Engine::Debug::LogError("CanApplyChecker.RegisterAngle: executor and target must both exist");
        return;
    }
    Register(std::make_unique<AngleController>(executor, target, minAngle, std::move(OnEnd), angle2D));
}

void CanApplyChecker::Register(std::unique_ptr<ICanApply> watcher) {
    CanApplyChecker* checker = Inst();
    if (!checker) {
        Engine::Debug::LogError("CanApplyChecker: no running engine to watch in");
        return;
    }
    checker->subscriptionsList_.push_back(std::move(watcher));
}

void CanApplyChecker::LateUpdate() {
    // One pass tests the watchers registered before it began; those its callbacks add wait for
    // the next pass. A watcher leaves the list before it runs, so it fires at most once.
    size_t untested = subscriptionsList_.size();
    size_t i = 0;
    while (untested > 0 && i < subscriptionsList_.size()) {
        --untested;
        ICanApply* watcher = subscriptionsList_[i].get();
        if (watcher->Expired()) {
            subscriptionsList_.erase(subscriptionsList_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!watcher->CanApplyAction()) {
            ++i;
            continue;
        }
        std::unique_ptr<ICanApply> fired = std::move(subscriptionsList_[i]);
        subscriptionsList_.erase(subscriptionsList_.begin() + static_cast<std::ptrdiff_t>(i));
        fired->ApplyAction();
    }
    if (subscriptionsList_.empty()) {
        // Registrations from now on (later this frame too) go to a new checker, not to this one
        // that is on its way out.
        if (inst.get() == this) inst.Reset();
        Engine::Object::Destroy(gameObject());
    }
}

}  // namespace GameCore::CommonSystem
