#pragma once
// An agent that walks the navigation mesh. SetDestination plans at once (no pending paths); the
// agent moves once a frame by scaled time, straight along the corners, and crosses off-mesh
// links by itself unless told not to. Disabled or inactive, it has no path and no link;
// enabled again it stands on the mesh point nearest its transform.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/OffMeshLinkData.h"

namespace Engine {

class NavMeshAgent : public Behaviour {
public:
    // Plans from the agent to the mesh point nearest target. False (and no path) when the agent
    // is not on the mesh or no mesh is near the target; a partial path is still a path.
    bool SetDestination(const Vector3& target);
    // The destination of the current path on the mesh; without a path, the agent's own position.
    Vector3 destination() const;
    void set_destination(const Vector3& target) { SetDestination(target); }

    float speed() const { return speed_; }
    void set_speed(float v) { speed_ = v; }
    float angularSpeed() const { return angularSpeed_; }
    void set_angularSpeed(float v) { angularSpeed_ = v; }
    float acceleration() const { return acceleration_; }
    void set_acceleration(float v) { acceleration_ = v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void set_stoppingDistance(float v) { stoppingDistance_ = v; }
    float radius() const { return radius_; }
    void set_radius(float v) { radius_ = v; }
    float height() const { return height_; }
    void set_height(float v) { height_ = v; }
    // Height of the transform above the mesh surface.
    float baseOffset() const { return baseOffset_; }
    void set_baseOffset(float v) { baseOffset_ = v; }
    int areaMask() const { return areaMask_; }
    void set_areaMask(int m) { areaMask_ = m; }
    bool autoTraverseOffMeshLink() const { return autoTraverse_; }
    void set_autoTraverseOffMeshLink(bool v) { autoTraverse_ = v; }
    bool updatePosition() const { return updatePosition_; }
    void set_updatePosition(bool v) { updatePosition_ = v; }
    bool updateRotation() const { return updateRotation_; }
    void set_updateRotation(bool v) { updateRotation_ = v; }
    bool isStopped() const { return isStopped_; }
    void set_isStopped(bool v);

    Vector3 velocity() const { return velocity_; }
    // The agent goes on from this velocity (its speed accelerates back towards speed).
    void set_velocity(const Vector3& v);

    bool hasPath() const { return !corners_.empty() || onLink_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return hasPath() ? pathStatus_ : NavMeshPathStatus::PathInvalid; }
    // The path still ahead: the agent's position, then the corners left.
    NavMeshPath path() const;
    float remainingDistance() const;
    // The simulated position on the mesh (the transform follows it when updatePosition).
    Vector3 nextPosition() const { return location_.position; }
    // The corner the agent is heading for; its position without a path.
    Vector3 steeringTarget() const;
    bool isOnNavMesh() const;

    // Places the agent on the mesh near position, with no path. False (nothing changes) when no
    // mesh is near.
    bool Warp(const Vector3& position);
    void ResetPath();
    // Moves by offset along the surface; a path is planned again from the new position.
    void Move(const Vector3& offset);

    // Walks the path ahead up to maxDistance (0: stays under the agent) and reports the polygon
    // reached; stops early, returning true, at a polygon outside areaMask.
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit);

    bool isOnOffMeshLink() const { return onLink_; }
    OffMeshLinkData currentOffMeshLinkData() const;
    // Puts the agent at the far end of the link it stands on and lets it go on.
    void CompleteOffMeshLink();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    // One frame of movement (scaled seconds).
    void Step(float dt);
    // Places the agent from its transform; false when no mesh is near.
    bool PlaceFromTransform();
    bool PlaceAt(const Vector3& point);
    void DropPath();
    void WriteTransform(const Vector3& moveDirection, float dt);
    // After the mesh changed: find the polygon again and plan the path again.
    void Resync();
    bool Replan();
    void EnterLink(const NavCorner& start, const NavCorner& end);
    void LeaveLink();
    Vector3 TransformFootPoint() const;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    int areaMask_ = -1;
    bool autoTraverse_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    NavigationWorld* world_ = nullptr;
    bool placed_ = false;
    uint64_t meshVersion_ = 0;
    NavLocation location_;
    Vector3 velocity_;
    float currentSpeed_ = 0.0f;
    Vector3 lastWritten_;
    bool wroteTransform_ = false;

    std::vector<NavCorner> corners_;  // still ahead, not counting a link being crossed
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    Vector3 destination_;

    bool onLink_ = false;
    OffMeshLinkData link_;
    uint64_t linkEndRef_ = 0;
};

}  // namespace Engine
