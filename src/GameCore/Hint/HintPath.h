#pragma once
// A trail of particle steps along the navigation path from the player to an item: the path is
// recalculated every updateTime seconds, split into steps stepsInterval metres apart, and drawn
// with effects from a pool (at most one new effect per frame). It stops itself on arrival.
#include <vector>

#include "GameCore/Tools/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/ParticleSystem.h"

namespace GameCore {

class HintPath : public Engine::Behaviour {
public:
    struct Settings {
        Engine::Ref<Engine::ParticleSystem> step;  // the template of one step
        float stepsInterval = 0.5f;
        float updateTime = 0.4f;
        Engine::Ref<Engine::Transform> startTransform;
        Engine::Ref<Engine::Transform> targetTransform;

        void Fields(Engine::FieldVisitor& f);
    };

    void Set(const Settings& settings);
    // Every step stops emitting and the path's per-frame work ends.
    void Stop();

    const std::vector<Engine::Vector3>& SplitedPath() const { return splitedPath; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Steps() const { return _steps; }

    void CalculatePath();
    void SplitPath();
    void DrawPath();
    // Step positions every interval along the corners, the first at the start.
    static std::vector<Engine::Vector3> Split(const std::vector<Engine::Vector3>& corners, float interval);

    void Update() override;

private:
    float _timer = 0;
    Engine::NavMeshPath navMeshPath;
    std::vector<Engine::Vector3> splitedPath;
    ObjectPool<Engine::ParticleSystem> _stepsPool;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _steps;
    Settings _settings;
    Engine::Vector3 lastPosition{0, 0, 0};
};

}  // namespace GameCore
