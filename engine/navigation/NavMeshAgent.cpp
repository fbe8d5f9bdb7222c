/*
 * Walks an agent along a list of corners on the navigation mesh. SetDestination and Replan fill
 * corners_, and Step spends each frame's travel distance on them, crossing off-mesh links on the
 * way. location_ is the agent's own position; the transform is written from it. Resync runs before
 * that state is used, to catch a transform moved from outside or a new mesh version, whose polygon
 * references replace the old ones. Most methods depend on placed_, which is false while the agent
 * has no spot on the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(NavMeshAgent, "Engine.NavMeshAgent")
    .Base("Engine.Behaviour")
    .Op("ResetPath", &NavMeshAgent::ResetPath)
    .Op("CompleteOffMeshLink", &NavMeshAgent::CompleteOffMeshLink);

namespace {

// Long moves go in pieces so the surface walk stays within Detour's small search.
constexpr float kMaxSubStep = 0.5f;
// A move that ends farther than this from where it aimed has left the corridor.
constexpr float kOffCorridor = 0.05f;
// A transform farther than this from where the agent put it was moved by someone else.
constexpr float kMovedOutside = 1e-3f;

// Height is ignored, so a corner lying a little above or below the mesh surface doesn't count as
// leaving the corridor.
float FlatDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void NavMeshAgent::Fields(FieldVisitor& f) {
    // Just settings are visited; the path, location and speed are runtime state that OnEnable
    // starts afresh.
    Behaviour::Fields(f);
    f("speed", speed_);
    f("angularSpeed", angularSpeed_);
    f("acceleration", acceleration_);
    f("stoppingDistance", stoppingDistance_);
    f("radius", radius_);
    f("height", height_);
    f("baseOffset", baseOffset_);
    f("areaMask", areaMask_);
    f("autoTraverseOffMeshLink", autoTraverse_);
}

// ---------------------------------------------------------------- lifetime

void NavMeshAgent::OnEnable() {
    world_ = NavigationWorld::Current();
    DropPath();
    placed_ = false;
    // Keeps Resync from comparing the transform with a position written before the agent was last
    // disabled.
    wroteTransform_ = false;
    if (!world_) {
        Debug::LogWarning("NavMeshAgent on '" + gameObject()->name() + "': no navigation module");
        return;
    }
    world_->RegisterAgent(this);
    // Stored even if the placement below fails, so Resync tries again once the mesh version
    // changes. The agent stays registered meanwhile.
    meshVersion_ = world_->MeshVersion();
    if (!PlaceFromTransform())
        Debug::LogWarning("NavMeshAgent on '" + gameObject()->name() + "': not close enough to the navigation mesh");
}

void NavMeshAgent::OnDisable() {
    // The transform isn't written here, so an agent disabled halfway over a link stays where it
    // is.
    DropPath();
    placed_ = false;
    wroteTransform_ = false;
    if (world_) world_->UnregisterAgent(this);
    world_ = nullptr;
}

Vector3 NavMeshAgent::TransformFootPoint() const { return transform()->position() - Vector3(0, baseOffset_, 0); }

bool NavMeshAgent::PlaceFromTransform() { return PlaceAt(TransformFootPoint()); }

// Success snaps the transform to the mesh point found. Failure clears placed_ but leaves the old
// location_, so check placed_ before using it.
bool NavMeshAgent::PlaceAt(const Vector3& point) {
    if (!world_) return false;
    NavLocation loc;
    if (!world_->Locate(point, world_->QueryExtents(), areaMask_, loc)) {
        placed_ = false;
        return false;
    }
    location_ = loc;
    placed_ = true;
    meshVersion_ = world_->MeshVersion();
    WriteTransform(Vector3::zero, 0);
    return true;
}

// Forgets the link as well as the corners, whereas ResetPath lets a crossing finish. destination_
// keeps its old value.
void NavMeshAgent::DropPath() {
    corners_.clear();
    onLink_ = false;
    link_ = OffMeshLinkData{};
    linkEndRef_ = 0;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

bool NavMeshAgent::isOnNavMesh() const { return placed_ && world_ && isActiveAndEnabled(); }

void NavMeshAgent::Resync() {
    if (!world_ || !isActiveAndEnabled()) return;
    // With updatePosition_ off the transform isn't driven by the agent, so a difference there is
    // no sign of an outside move.
    if (placed_ && updatePosition_ && wroteTransform_) {
        Vector3 now = transform()->position();
        if ((now - lastWritten_).magnitude() > kMovedOutside) {
            // Someone moved the transform: the agent follows it.
            if (PlaceFromTransform()) {
                if (onLink_) LeaveLink();
                if (!corners_.empty()) Replan();
            } else {
                DropPath();
            }
        }
    }
    uint64_t v = world_->MeshVersion();
    if (v == meshVersion_) return;
    // Recorded before the attempt, so a failed placement is retried at the next mesh version and
    // not on each call.
    meshVersion_ = v;
    // Polygon references changed: find the polygon again, then the path.
    Vector3 at = placed_ ? location_.position : TransformFootPoint();
    // A placed agent is looked up at its last mesh position, an unplaced one at its transform.
    // This lets an agent enabled too early get onto a later mesh.
    if (!PlaceAt(at)) {
        DropPath();
        return;
    }
    if (onLink_) {
        NavLocation end;
        // The stored reference belongs to the old mesh. 0 marks an end that can't be found on the
        // new one.
        linkEndRef_ = world_->Locate(link_.endPos, world_->QueryExtents(), areaMask_, end) ? end.ref : 0;
    }
    if (!corners_.empty()) Replan();
}

// ---------------------------------------------------------------- paths

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !world_) {
        Debug::LogError("NavMeshAgent.SetDestination on '" + gameObject()->name() +
                        "': the agent is not active and enabled");
        return false;
    }
    // Must come before the route is computed, so it starts from the agent's present place; it can
    // also clear placed_, hence the check after it.
    Resync();
    if (!placed_) {
        Debug::LogError("NavMeshAgent.SetDestination on '" + gameObject()->name() +
                        "': the agent is not on a navigation mesh");
        return false;
    }
    NavRoute route;
    // While crossing a link the new path starts where the link ends.
    Vector3 from = onLink_ ? link_.endPos : location_.position;
    if (!world_->Route(from, target, areaMask_, route) || route.corners.empty()) {
        // destination_ and a link being crossed are left alone; just the corners go.
        corners_.clear();
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    // The first corner is the starting point and is skipped: a route A, B, C leaves B, C to reach.
    corners_.assign(route.corners.begin() + 1, route.corners.end());
    if (corners_.empty()) corners_.push_back(route.corners.front());  // already there: one corner to reach
    pathStatus_ = route.status;
    destination_ = route.target;
    return true;
}

// Plans again to the stored destination_ after the agent or the mesh has moved. It must not call
// Resync, which calls it.
bool NavMeshAgent::Replan() {
    Vector3 target = destination_;
    NavRoute route;
    Vector3 from = onLink_ ? link_.endPos : location_.position;
    if (!world_ || !world_->Route(from, target, areaMask_, route) || route.corners.empty()) {
        corners_.clear();
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    corners_.assign(route.corners.begin() + 1, route.corners.end());
    if (corners_.empty()) corners_.push_back(route.corners.front());
    pathStatus_ = route.status;
    return true;
}

// Infinity in all components means there is neither a path nor a place on the mesh.
Vector3 NavMeshAgent::destination() const {
    if (hasPath()) return destination_;
    if (placed_) return location_.position;
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
}

// Builds a new path starting at the agent's present position, with the end of a link being crossed
// before the remaining corners.
NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (!hasPath()) return p;
    p.corners_.push_back(location_.position);
    if (onLink_) p.corners_.push_back(link_.endPos);
    for (const NavCorner& c : corners_) p.corners_.push_back(c.position);
    p.status_ = pathStatus_;
    return p;
}

// Measured along the corners, not straight to the goal: from (0, 0, 0) over (3, 0, 0) to (3, 0, 4)
// it is 7. It is also 0 without a path, so check hasPath() before reading 0 as arrival.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    float sum = 0;
    Vector3 at = location_.position;
    if (onLink_) {
        sum += Vector3::Distance(at, link_.endPos);
        at = link_.endPos;
    }
    for (const NavCorner& c : corners_) {
        sum += Vector3::Distance(at, c.position);
        at = c.position;
    }
    return sum;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (onLink_) return link_.endPos;
    if (!corners_.empty()) return corners_.front().position;
    return location_.position;
}

void NavMeshAgent::ResetPath() {
    // A link being crossed is finished; only the path beyond it goes.
    corners_.clear();
    // On a link, status and speed stay as they are so the crossing can go on; LeaveLink clears
    // them once it finds no corners left.
    if (!onLink_) {
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled() || !world_) return false;
    NavLocation loc;
    // Looked up before anything is dropped, so a failed warp keeps the old place and path.
    if (!world_->Locate(position, world_->QueryExtents(), areaMask_, loc)) return false;
    DropPath();
    location_ = loc;
    placed_ = true;
    meshVersion_ = world_->MeshVersion();
    WriteTransform(Vector3::zero, 0);
    return true;
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!isOnNavMesh()) {
        Debug::LogError("NavMeshAgent.Move on '" + gameObject()->name() + "': the agent is not on a navigation mesh");
        return;
    }
    Resync();
    // Resync may just have lost the place on the mesh, so the test above isn't enough.
    if (!placed_) return;
    NavLocation moved = location_;
    if (onLink_) LeaveLink();
    if (!world_->MoveAlong(moved, location_.position + offset, areaMask_)) return;
    location_ = moved;
    WriteTransform(Vector3::zero, 0);
    // The corners were planned from the old place, so the route to the same destination is
    // computed again.
    if (!corners_.empty()) Replan();
}

// The path is kept. Once released, the agent speeds up again from 0.
void NavMeshAgent::set_isStopped(bool v) {
    isStopped_ = v;
    if (v) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
    }
}

// Step uses just the magnitude, as its starting speed capped to speed_; the direction comes from
// the path. A velocity of length 10 with speed_ 3.5 continues at 3.5.
void NavMeshAgent::set_velocity(const Vector3& v) {
    velocity_ = v;
    currentSpeed_ = v.magnitude();
}

// ---------------------------------------------------------------- links

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const { return onLink_ ? link_ : OffMeshLinkData{}; }

void NavMeshAgent::EnterLink(const NavCorner& start, const NavCorner& end) {
    onLink_ = true;
    link_ = OffMeshLinkData{};
    world_->LinkInfo(start.linkId, link_);
    // Set after LinkInfo has filled link_, so the two ends come from the corners and follow the
    // direction of travel.
    link_.valid = true;
    link_.startPos = start.position;
    link_.endPos = end.position;
    linkEndRef_ = end.polyRef;
    location_.ref = start.polyRef;  // the connection: its area is what lies under the agent
    location_.position = start.position;
}

void NavMeshAgent::LeaveLink() {
    // Copied first, because link_ is reset two lines on.
    Vector3 end = link_.endPos;
    onLink_ = false;
    link_ = OffMeshLinkData{};
    NavLocation loc;
    // Looks for the mesh at the landing point, and falls back to the polygon remembered in
    // EnterLink when the search fails.
    if (world_ && world_->Locate(end, world_->QueryExtents(), areaMask_, loc)) location_ = loc;
    else location_ = {linkEndRef_, end};
    linkEndRef_ = 0;
    // Nothing lies beyond the link, so the path ends here.
    if (corners_.empty()) {
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        currentSpeed_ = 0;
    }
}

// Lets game code finish a crossing it handles itself: with autoTraverse_ off, Step holds the agent
// on the link until this puts it at the far end. Corners beyond the link stay for the next Step.
void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink_) return;
    location_.position = link_.endPos;
    LeaveLink();
    WriteTransform(Vector3::zero, 0);
}

// ---------------------------------------------------------------- movement

void NavMeshAgent::Step(float dt) {
    Resync();
    // A dt of 0 must stop here, since the velocity at the end is divided by it.
    if (!placed_ || dt <= 0) {
        velocity_ = Vector3::zero;
        return;
    }
    const Vector3 start = location_.position;
    // Halts without dropping the path, so later movement starts again from speed 0.
    auto stand = [&] {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
    };
    if (isStopped_ || !hasPath() || (onLink_ && !autoTraverse_)) return stand();
    // Compares the length along the path, so a goal just behind a wall isn't taken as reached. A
    // link is not interrupted halfway.
    if (!onLink_ && stoppingDistance_ > 0 && remainingDistance() <= stoppingDistance_) return stand();

    // Speed: capped at once, gained at the acceleration.
    currentSpeed_ = std::min(currentSpeed_, speed_);
    // From rest with acceleration 8 and dt 0.02, the speed becomes 0.16 and the budget below
    // 0.0032 units.
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, speed_, std::max(0.0f, acceleration_) * dt);
    float budget = std::max(0.0f, currentSpeed_) * dt;
    Vector3 heading = Vector3::zero;

    // One frame can pass several corners, because each pass takes its share of the budget: 1.2
    // units on a long straight go as 0.5, 0.5 and 0.2. guard bounds the number of passes.
    for (int guard = 0; budget > 1e-6f && guard < 10000; ++guard) {
        if (onLink_) {
            if (!autoTraverse_) break;
            // Straight across at the agent's speed.
            Vector3 to = link_.endPos;
            float d = Vector3::Distance(location_.position, to);
            if (d > 1e-6f) heading = (to - location_.position) / d;
            // Distance left after landing is spent on the corners beyond the link in the same
            // frame.
            if (d <= budget) {
                budget -= d;
                location_.position = to;
                LeaveLink();
            } else {
                location_.position = location_.position + heading * budget;
                budget = 0;
            }
            continue;
        }
        if (corners_.empty()) break;
        const Vector3 target = corners_.front().position;
        float d = Vector3::Distance(location_.position, target);
        float step = std::min({budget, d, kMaxSubStep});
        // The tolerance avoids a tiny leftover step caused by rounding. It also makes d = 0 count
        // as reached, so step / d below never divides by 0.
        bool reaches = step >= d - 1e-5f;
        Vector3 aim = reaches ? target : location_.position + (target - location_.position) * (step / d);
        if (d > 1e-6f) heading = (target - location_.position) / d;
        // Works on a copy, so a failed MoveAlong can't leave location_ half changed.
        NavLocation moved = location_;
        if (!world_->MoveAlong(moved, aim, areaMask_) || FlatDistance(moved.position, aim) > kOffCorridor) {
            // Off the corridor (a stale polygon, a corner on the rim): take the mesh point there.
            NavLocation there;
            // If no mesh point is found either, the agent goes to the aimed position and keeps its
            // polygon.
            if (world_->Locate(aim, world_->QueryExtents(), areaMask_, there)) moved = there;
            else moved.position = aim;
        }
        location_ = moved;
        // Charges the intended step even if the surface walk ended elsewhere, so the budget
        // shrinks in each case.
        budget -= step;
        if (!reaches) continue;
        // Copied, because erase would invalidate a reference to the front corner.
        NavCorner reached = corners_.front();
        corners_.erase(corners_.begin());
        // A corner with a linkId is the start of a link and the next one its far end. Both leave
        // the list and live on in link_ until LeaveLink.
        if (reached.linkId >= 0 && !corners_.empty()) {
            NavCorner end = corners_.front();
            corners_.erase(corners_.begin());
            EnterLink(reached, end);
            // The crossing starts next frame, so the game's updates always see the agent on the link.
            budget = 0;
        } else if (corners_.empty()) {
            // Arrived: the path is done.
            pathStatus_ = NavMeshPathStatus::PathInvalid;
            currentSpeed_ = 0;
        }
    }
    // Standing at the end of the path it no longer moves.
    velocity_ = hasPath() ? (location_.position - start) / dt : Vector3::zero;
    // heading is the direction of the last leg walked; if nothing moved it is zero and the
    // rotation stays.
    WriteTransform(heading, dt);
}

// Callers that place the agent without walking pass dt = 0, which leaves the rotation alone.
void NavMeshAgent::WriteTransform(const Vector3& moveDirection, float dt) {
    Transform* t = transform();
    if (updatePosition_) t->set_position(location_.position + Vector3(0, baseOffset_, 0));
    if (updateRotation_ && dt > 0) {
        // Dropping y keeps the agent upright on slopes. The length test below skips headings that
        // are nearly vertical and give no direction to face.
        Vector3 flat(moveDirection.x, 0, moveDirection.z);
        if (flat.sqrMagnitude() > 1e-8f)
            t->set_rotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), angularSpeed_ * dt));
    }
    // Read back from the transform instead of reusing the computed value, so Resync compares like
    // with like, even when the position wasn't written.
    lastWritten_ = t->position();
    wroteTransform_ = true;
}

// ---------------------------------------------------------------- area under the path

bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    if (!isOnNavMesh()) return false;
    Resync();
    if (!placed_) return false;
    // A copy to walk ahead with; the agent itself stays in place.
    NavLocation at = location_;
    float walked = 0;
    // Records the polygon at `at`; true when its area is outside the mask (the walk stops there).
    auto report = [&](const NavLocation& here) {
        int area = world_->AreaOf(here.ref);
        hit.position = here.position;
        hit.normal = world_->NormalOf(here.ref);
        hit.distance = walked;
        hit.mask = area >= 0 ? (1 << area) : 0;
        // Area 2 gives the bit 4, so an areaMask of 3 stops the walk there. A polygon without an
        // area (below 0) doesn't stop it.
        bool stop = area >= 0 && (areaMask & (1 << area)) == 0;
        hit.hit = stop;
        return stop;
    };
    if (report(at)) return true;
    // Written as a negation so that NaN is refused too. hit already describes the spot under the
    // agent.
    if (!(maxDistance > 0) || !hasPath()) return false;

    // Samples lie at most two mesh cells apart, with a floor of 0.05: a cellSize of 0.2 gives 0.4.
    const float stride = std::max(0.05f, world_->settings().cellSize * 2.0f);
    struct Leg {
        Vector3 to;
        bool link;
        uint64_t linkRef;
        uint64_t endRef;
    };
    std::vector<Leg> legs;
    // A link already being crossed comes first, and its leg starts at the agent's present
    // position.
    if (onLink_) legs.push_back({link_.endPos, true, location_.ref, linkEndRef_});
    for (size_t i = 0; i < corners_.size(); ++i) {
        const NavCorner& c = corners_[i];
        legs.push_back({c.position, false, 0, 0});
        // A link corner adds two legs, one to its start and one across, and its end is then
        // skipped. Corners A, L, M, B with a link from L to M give walks to A and L, a crossing to
        // M and a walk to B.
        if (c.linkId >= 0 && i + 1 < corners_.size()) {
            legs.push_back({corners_[i + 1].position, true, c.polyRef, corners_[i + 1].polyRef});
            ++i;
        }
    }
    for (const Leg& leg : legs) {
        Vector3 from = at.position;
        float len = Vector3::Distance(from, leg.to);
        // A leg of length 1 with stride 0.4 gets 3 samples. One of length 0 gets none, so the
        // divisions below aren't reached.
        int samples = static_cast<int>(std::ceil(len / stride));
        for (int k = 1; k <= samples; ++k) {
            float along = std::min(len * static_cast<float>(k) / static_cast<float>(samples), len);
            float stepped = along - len * static_cast<float>(k - 1) / static_cast<float>(samples);
            if (walked + stepped >= maxDistance) {
                // With 1.9 walked, a step of 0.3 and a limit of 2, the sample is pulled back by
                // 0.2.
                along -= walked + stepped - maxDistance;  // the last sample lands on maxDistance
                walked = maxDistance;
            } else {
                walked += stepped;
            }
            Vector3 p = Vector3::Lerp(from, leg.to, len > 0 ? along / len : 1.0f);
            if (leg.link) {
                // There is no surface to follow over a link, so the sample keeps the link's own
                // polygon and thereby reports its area.
                at = {leg.linkRef, p};
            } else {
                NavLocation next = at;
                // The mask of -1 lets the walk enter any area; refusing one is the job of report,
                // which checks areaMask.
                if (!world_->MoveAlong(next, p, -1)) world_->Locate(p, world_->QueryExtents(), -1, next);
                at = next;
            }
            if (report(at)) return true;
            // The full distance was covered without meeting an excluded area.
            if (walked >= maxDistance) return false;
        }
        if (leg.link) {
            // Steps onto the landing polygon, so the next leg's surface walk starts from the mesh
            // and not from the link.
            at = {leg.endRef, leg.to};
            if (report(at)) return true;
        }
    }
    // The path ended before maxDistance.
    hit.hit = true;
    return true;
}

}  // namespace Engine
