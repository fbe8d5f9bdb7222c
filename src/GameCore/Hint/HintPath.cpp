/*
 * Draws a trail in three stages that pass their results on through members: CalculatePath fills
 * navMeshPath, SplitPath turns its corners into splitedPath, and DrawPath puts one particle effect
 * from _steps on each point. Update runs the first two when _timer runs out and the last each
 * frame. Set only stores the settings and forgets the old path; enabling the component is up to
 * the caller, and Stop disables it.
 */
#include "GameCore/Hint/HintPath.h"

#include "GameCore/Tools/NavMeshTools.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"

namespace GameCore {

ENGINE_REGISTER(HintPath, "GameCore.HintPath").Base("Engine.Behaviour");

void HintPath::Settings::Fields(Engine::FieldVisitor& f) {
    f("step", step);
    f("stepsInterval", stepsInterval);
    f("updateTime", updateTime);
    f("startTransform", startTransform);
    f("targetTransform", targetTransform);
}

void HintPath::Set(const Settings& settings) {
    _settings = settings;
    // Zero stands for "no path yet", so the next CalculatePath cannot take its shortcut.
    lastPosition = Engine::Vector3::zero;
    navMeshPath = Engine::NavMeshPath();
}

void HintPath::Stop() {
    for (auto& s : _steps)
        if (Engine::ParticleSystem* p = s.get()) p->Stop();
    set_enabled(false);
}

void HintPath::Update() {
    _timer -= Engine::Time::deltaTime();
    if (_timer < 0) {
        CalculatePath();
        // CalculatePath may have called Stop; drawing now would start the stopped effects again.
        if (!enabled()) return;  // arrived
        SplitPath();
        _timer = _settings.updateTime;
    }
    DrawPath();
}

void HintPath::CalculatePath() {
    Engine::Transform* start = _settings.startTransform.get();
    Engine::Transform* target = _settings.targetTransform.get();
    if (!start || !target) {
        Stop();
        return;
    }
    Engine::Vector3 source = NavMeshTools::GetNearest(start->position());
    Engine::Vector3 destination = NavMeshTools::GetNearest(target->position());
    // Arrival is judged by the straight distance between the two ends, not by the length of the
    // path.
    if (Engine::Vector3::Distance(source, destination) < 0.5f) {
        Stop();
        return;
    }
    // The path is kept until the start has moved at least 1 from where it was last calculated.
    // Only the start's movement is measured.
    if (lastPosition != Engine::Vector3::zero && Engine::Vector3::Distance(source, lastPosition) < 1.0f) return;
    Engine::NavMesh::CalculatePath(source, destination, Engine::NavMesh::AllAreas, navMeshPath);
    lastPosition = source;
}

std::vector<Engine::Vector3> HintPath::Split(const std::vector<Engine::Vector3>& corners, float interval) {
    std::vector<Engine::Vector3> out;
    if (corners.empty()) return out;
    out.push_back(corners[0]);
    // A zero or negative interval would keep the inner loop below from ever ending.
    if (!(interval > 0)) return out;
    Engine::Vector3 p = corners[0];
    // The distance left to the next step, carried over corners so that the spacing does not
    // restart there. For corners (0,0,0), (1.2,0,0), (1.2,0,1) and interval 0.5, steps fall at x
    // 0, 0.5 and 1.0; 0.2 is left over, so the next ones come at z 0.3 and 0.8.
    float r = interval;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Engine::Vector3& c = corners[i];
        float d = Engine::Vector3::Distance(p, c);
        while (d >= r) {
            Engine::Vector3 dir = d > 1e-5f ? (c - p) / d : Engine::Vector3::zero;
            p = p + dir * r;
            out.push_back(p);
            r = interval;
            d = Engine::Vector3::Distance(p, c);
        }
        r -= d;
        p = c;
    }
    return out;
}

void HintPath::SplitPath() { splitedPath = Split(navMeshPath.corners(), _settings.stepsInterval); }

void HintPath::DrawPath() {
    size_t i = 0;
    for (; i < splitedPath.size(); ++i) {
        Engine::ParticleSystem* step = i < _steps.size() ? _steps[i].get() : nullptr;
        if (!step) {
            Engine::ParticleSystem* templ = _settings.step.get();
            if (!templ) return;
            Engine::ParticleSystem* copy = _stepsPool.Get(templ, transform());
            // Fills the first gap, which is either a slot whose effect is gone or the end of the
            // list, so _steps keeps the same indices as splitedPath.
            if (i < _steps.size())
                _steps[i].Reset(copy);
            else
                _steps.emplace_back(copy);
            return;  // placed on the next frame
        }
        step->transform()->set_position(splitedPath[i]);
        if (!step->gameObject()->activeSelf()) Tidepool::ReactiveUI::SetActiveSafe(step->gameObject(), true);
        if (!step->isEmitting()) step->Play();
    }
    // Effects beyond a shortened path stop emitting but stay in the list, ready for a longer one.
    for (; i < _steps.size(); ++i)
        if (Engine::ParticleSystem* p = _steps[i].get()) p->Stop();
}

}  // namespace GameCore
