#pragma once
// The scene's patrol areas: every PatrulePoint among the container's children, collected when
// it is created; areas opened later by the house are added and removed during the match.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "GameCore/Statics/GameStatics.h"

namespace Character {

class PatrulePoint;

class PointsContainer : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // Markers whose heights differ by less than this stand on the same floor.
    static constexpr float kSameFloorHeight = 1.5f;

    // The container of the scene, or none.
    static PointsContainer* Inst() { return inst_.get(); }

    const std::vector<Engine::Ref<PatrulePoint>>& PatrulePoints() const { return _patrulePoints; }
    PatrulePoint* LastPatrulePoint() const { return lastPatrulePoint_.get(); }

    // A random area other than the last one (the one after it twice as likely); with fewer
    // than two areas the last one unchanged.
    PatrulePoint* GetNewPatrulePoint();
    // A random point of the area's disc at the marker's height.
    Engine::Vector3 GetPointInArea(PatrulePoint* patrulePoint) const;
    // The farthest from oldPoint of ten random points of the area (oldPoint itself when none is
    // farther).
    Engine::Vector3 GetPointInArea(PatrulePoint* patrulePoint, const Engine::Vector3& oldPoint) const;
    // The area nearest startPos (distance less radius), on startPos's floor when one is; the last
    // area is skipped when isNewPoint. None without areas.
    PatrulePoint* GetNearestPatrulePoint(const Engine::Vector3& startPos, bool isNewPoint) const;
    // A point in a new area (zero without one).
    Engine::Vector3 GetNewPatrulePointVector3();
    // A point of the last area far from oldPoint (oldPoint without a last area).
    Engine::Vector3 GetCurrentPatrulePointVector3(const Engine::Vector3& oldPoint) const;
    // Appends the area (twice added, twice stored).
    void AddPatrulePoint(PatrulePoint* point);
    // Keeps the areas whose marker stands elsewhere than the given one's.
    void RemovePatrulePoint(PatrulePoint* point);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<PatrulePoint>> _patrulePoints;
    Engine::Ref<PatrulePoint> lastPatrulePoint_;
    static inline Engine::Ref<PointsContainer> inst_;
};

}  // namespace Character
