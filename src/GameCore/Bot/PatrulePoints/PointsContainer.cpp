/*
 * Keeps the patrol areas and hands out places to walk to: an area is chosen first, then a point is
 * sampled inside it. GetNewPatrulePoint is the one method that changes lastPatrulePoint_, which
 * the current-area and nearest-area lookups then read, so their answers depend on the draws made
 * before them.
 */
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(PointsContainer, "Character.PointsContainer").Base("Engine.Behaviour");

void PointsContainer::Awake() {
    inst_.Reset(this);
    // The list is rebuilt from the children, so an area added before Awake runs is dropped here.
    _patrulePoints.clear();
    for (auto* p : GetComponentsInChildren<PatrulePoint>(true)) _patrulePoints.emplace_back(p);
}

void PointsContainer::OnDestroy() {
    if (inst_.get() == this) inst_.Reset();
}

PatrulePoint* PointsContainer::GetNewPatrulePoint() {
    int count = static_cast<int>(_patrulePoints.size());
    if (count < 2) return lastPatrulePoint_.get();
    int index = Engine::Random::Range(0, count);
    // Stepping on by one avoids a repeat without a second draw. With three areas and area 0 last,
    // draws 0 and 1 both give area 1 and draw 2 gives area 2; the modulo wraps the final index
    // back to 0.
    if (_patrulePoints[index].get() == lastPatrulePoint_.get()) index = (index + 1) % count;
    lastPatrulePoint_ = _patrulePoints[index];
    return lastPatrulePoint_.get();
}

Engine::Vector3 PointsContainer::GetPointInArea(PatrulePoint* area) const {
    if (!area) throw std::invalid_argument("PointsContainer.GetPointInArea: no patrol area");
    float radius = area->Radius();
    Engine::Vector3 dir(Engine::Random::Range(-1.0f, 1.0f) * radius, 0, Engine::Random::Range(-1.0f, 1.0f) * radius);
    // The distance from the marker is drawn evenly from zero to the radius, so points crowd toward
    // the middle: about half fall within half the radius, which is a quarter of the disc.
    return area->transform()->position() + dir.normalized() * radius * Engine::Random::Range(0.0f, 1.0f);
}

Engine::Vector3 PointsContainer::GetPointInArea(PatrulePoint* area, const Engine::Vector3& oldPoint) const {
    Engine::Vector3 best = oldPoint;
    float bestDistance = 0;
    for (int i = 0; i < 10; ++i) {
        Engine::Vector3 candidate = GetPointInArea(area);
        float d = Engine::Vector3::Distance(candidate, oldPoint);
        // Only a strictly greater distance replaces the best so far, so among equal candidates the
        // earliest stays. A null area still throws, from the one-argument overload.
        if (d > bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

PatrulePoint* PointsContainer::GetNearestPatrulePoint(const Engine::Vector3& startPos, bool isNewPoint) const {
    std::vector<PatrulePoint*> candidates;
    // Only height counts for the floor test: from height 0, a marker at 1.4 qualifies and one at
    // 1.5 does not. Destroyed markers are skipped before their transform is read.
    for (auto& p : _patrulePoints)
        if (p && std::fabs(p->transform()->position().y - startPos.y) < kSameFloorHeight) candidates.push_back(p.get());
    // No marker shares the floor, so the areas of all floors compete instead.
    if (candidates.empty())
        for (auto& p : _patrulePoints)
            if (p) candidates.push_back(p.get());
    float bestDistance = std::numeric_limits<float>::infinity();
    PatrulePoint* best = nullptr;
    for (auto* p : candidates) {
        // This skip comes after the floor filter, so when the last area is the sole candidate on
        // the floor, the result is none and other floors are not tried.
        if (isNewPoint && p == lastPatrulePoint_.get()) continue;
        float d = Engine::Vector3::Distance(startPos, p->transform()->position());
        if (d - p->Radius() < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

Engine::Vector3 PointsContainer::GetNewPatrulePointVector3() {
    PatrulePoint* area = GetNewPatrulePoint();
    return area ? GetPointInArea(area) : Engine::Vector3(0, 0, 0);
}

Engine::Vector3 PointsContainer::GetCurrentPatrulePointVector3(const Engine::Vector3& oldPoint) const {
    PatrulePoint* area = lastPatrulePoint_.get();
    return area ? GetPointInArea(area, oldPoint) : oldPoint;
}

void PointsContainer::AddPatrulePoint(PatrulePoint* point) { _patrulePoints.emplace_back(point); }

void PointsContainer::RemovePatrulePoint(PatrulePoint* point) {
    if (!point) return;
    Engine::Vector3 at = point->transform()->position();
    std::vector<Engine::Ref<PatrulePoint>> kept;
    for (auto& p : _patrulePoints)
        if (p && (p->transform()->position() - at).sqrMagnitude() >= 9.9999994e-11f) kept.push_back(p);
    _patrulePoints = std::move(kept);
}

}  // namespace Character
