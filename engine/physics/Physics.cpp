/*
 * Looks up the current world on each call and forwards to it, so nothing is cached here and a
 * change of runtime takes effect at once. Without a world, queries return false or an empty list
 * and setters do nothing. Overloads taking a ray pass on its origin and direction, and the line
 * casts turn their two points into a ray cast of limited length.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Null when there is no current runtime, so each caller tests it before use.
PhysicsWorld* World() { return PhysicsWorld::Current(); }
}  // namespace

Vector3 Physics::gravity() {
    auto* w = World();
    // Without a world the built-in value (0, -9.81, 0) is reported.
    return w ? w->gravity() : PhysicsSettings::Defaults().gravity;
}
void Physics::set_gravity(const Vector3& g) {
    // With no world the value is dropped, not kept for a world made later; set_queriesHitTriggers,
    // IgnoreCollision and IgnoreLayerCollision behave the same way.
    if (auto* w = World()) w->set_gravity(g);
}
bool Physics::queriesHitTriggers() {
    auto* w = World();
    // The fallback equals the initial value in PhysicsSettings.
    return w ? w->queriesHitTriggers() : true;
}
void Physics::set_queriesHitTriggers(bool v) {
    if (auto* w = World()) w->set_queriesHitTriggers(v);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto* w = World();
    // A null hit pointer asks only whether something was hit.
    return w && w->Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    auto* w = World();
    // The && stops before the world call when w is null, so hitInfo is then left as the caller
    // passed it.
    return w && w->Raycast(origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    auto* w = World();
    // The empty vector is spelled out because both arms of the conditional need one type.
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto* w = World();
    return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hitInfo);
}
bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    auto* w = World();
    // Calls the world itself, since the origin-and-direction overload needs a hit to fill.
    return w && w->SphereCast(ray.origin(), radius, ray.direction(), maxDistance, layerMask, triggers, nullptr);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin(), radius, ray.direction(), hitInfo, maxDistance, layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // d goes in unnormalised as the direction, and its length limits the cast to the segment: from
    // (0, 0, 0) to (0, 3, 4) the limit is 5, so colliders beyond end are out of range.
    return Raycast(start, d, d.magnitude(), layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    return Raycast(start, d, hitInfo, d.magnitude(), layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    auto* w = World();
    return w ? w->OverlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    auto* w = World();
    // False can mean that nothing was touched or that there is no world; the caller cannot tell
    // which.
    return w && w->CheckSphere(position, radius, layerMask, triggers);
}
bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    auto* w = World();
    return w && w->CheckCapsule(start, end, radius, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (auto* w = World()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    auto* w = World();
    return w && w->GetIgnoreCollision(a, b);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (auto* w = World()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* w = World();
    // Without a world no layer pair counts as ignored.
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace Engine
