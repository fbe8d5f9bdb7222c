/*
 * Ties a link component to the navigation world: it registers when enabled, unregisters when
 * disabled, and its setters report changes in between. The world only marks its links as changed
 * on such a report and rebuilds them at the next query, so setting several values in a row costs
 * one rebuild.
 */
#include "engine/navigation/NavMeshLink.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

ENGINE_REGISTER(NavMeshLink, "Engine.NavMeshLink").Base("Engine.Behaviour");

void NavMeshLink::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    f("startPoint", startPoint_);
    f("endPoint", endPoint_);
    f("width", width_);
    f("area", area_);
    f("bidirectional", bidirectional_);
    f("costModifier", costModifier_);
}

Vector3 NavMeshLink::worldStart() const { return transform()->position() + startPoint_; }
Vector3 NavMeshLink::worldEnd() const { return transform()->position() + endPoint_; }

void NavMeshLink::OnEnable() {
    // Kept so that OnDisable unregisters from the same world, even if another is current by then.
    world_ = NavigationWorld::Current();
    if (world_) world_->RegisterLink(this);
}

void NavMeshLink::OnDisable() {
    if (world_) world_->UnregisterLink(this);
    world_ = nullptr;
}

void NavMeshLink::Changed() {
    // While disabled there is no world, so a setter only stores its value.
    if (world_) world_->LinkChanged(this);
}

void NavMeshLink::set_startPoint(const Vector3& p) {
    startPoint_ = p;
    Changed();
}
void NavMeshLink::set_endPoint(const Vector3& p) {
    endPoint_ = p;
    Changed();
}
void NavMeshLink::set_width(float w) {
    width_ = w;
    Changed();
}
void NavMeshLink::set_area(int a) {
    area_ = a;
    Changed();
}
void NavMeshLink::set_bidirectional(bool b) {
    bidirectional_ = b;
    Changed();
}
void NavMeshLink::set_costModifier(float c) {
    costModifier_ = c;
    Changed();
}

}  // namespace Engine
