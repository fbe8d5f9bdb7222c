/*
 * Reduces a door's collider to a line across the doorway and a floor-level centre, then offers the
 * door to DoorBotCollector. The values are measured on enable and again on Start, not while the
 * door swings, so they keep describing the doorway.
 */
#include "GameCore/Bot/DoorHelper/DoorContoller.h"

#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(DoorContoller, "GameCore.DoorContoller").Base("Engine.Behaviour");

void DoorContoller::Fields(Engine::FieldVisitor& f) { f("collider", collider); }

void DoorContoller::ComputeSpan() {
    if (auto* c = collider.get()) {
        auto b = c->bounds();
        Engine::Vector3 m = b.center(), e = b.extents();
        // The longer horizontal side is the span. A centre of (2,1,3) with extents (0.5,1,0.05)
        // gives points at X 2.5 and 1.5 and a centre of (2,0,3); equal sides use Z.
        if (2 * e.x > 2 * e.z) {
            point1_ = Engine::Vector3(m.x + e.x, m.y, m.z);
            point2_ = Engine::Vector3(m.x - e.x, m.y, m.z);
        } else {
            point1_ = Engine::Vector3(m.x, m.y, m.z + e.z);
            point2_ = Engine::Vector3(m.x, m.y, m.z - e.z);
        }
        center_ = Engine::Vector3(m.x, m.y - e.y, m.z);
    }
}

void DoorContoller::OnEnable() {
    ComputeSpan();
    door_.Reset(GetComponent<InteractiveObject::Door::InteractiveBaseDoor>());
    DoorBotCollector::AddDoor(this);
}

// A collider on a child object has no bounds yet when the scene enables this one.
void DoorContoller::Start() { ComputeSpan(); }

void DoorContoller::OnDisable() { DoorBotCollector::RemoveDoor(this); }

}  // namespace GameCore
