/*
 * Turns a navigation link into a directed crossing: the link end nearer a given position becomes
 * the start, and the ladder points, the faced point and the climb direction follow from that
 * choice. Awake caches the link found on the same object, and GetNearestPoint reads that cached
 * reference.
 */
#include "GameCore/Bot/LadderLink.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshLink.h"

namespace Character {

ENGINE_REGISTER(LadderLink, "Character.LadderLink").Base("Engine.Behaviour");

void LadderLink::Fields(Engine::FieldVisitor& f) {
    f("RotateSpeedToLadder", RotateSpeedToLadder);
    f("RotateSpeedToTarget", RotateSpeedToTarget);
    f("upPoint", upPoint);
    f("downPoint", downPoint);
    f("targetPoint", targetPoint);
}

void LadderLink::Awake() { link.Reset(GetComponent<Engine::NavMeshLink>()); }

void LadderLink::GetNearestPoint(const Engine::Vector3& from, Engine::Vector3& startPoint, Engine::Vector3& endPoint,
                                 Engine::Transform*& startLadder, Engine::Transform*& endLadder, Engine::Transform*& dir,
                                 bool& UpDirection) const {
    dir = targetPoint.get();
    Engine::NavMeshLink* l = link.get();
    Engine::Vector3 origin = transform()->position();
    // Without a link both ends collapse onto the object's own position; the distances then tie,
    // the first branch runs and UpDirection comes out false.
    Engine::Vector3 start = l ? l->startPoint() + origin : origin;
    Engine::Vector3 end = l ? l->endPoint() + origin : origin;
    // With start at height 3, end at height 0 and from standing at the end, the distances are 3
    // and 0, so the crossing runs from end to start and UpDirection is true.
    if (Engine::Vector3::Distance(from, start) >= Engine::Vector3::Distance(from, end)) {
        startPoint = end;
        endPoint = start;
        startLadder = downPoint.get();
        endLadder = upPoint.get();
    } else {
        startPoint = start;
        endPoint = end;
        startLadder = upPoint.get();
        endLadder = downPoint.get();
    }
    UpDirection = startPoint.y < endPoint.y;
}

}  // namespace Character
