#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

ENGINE_REGISTER(CharacterController, "Engine.CharacterController").Base("Engine.Collider");

namespace {

// A sweep stops this far before what it meets, so that the next sweep starts free of it.
constexpr float kBackoff = 1e-4f;
constexpr int kSlideIterations = 4;

float Planar(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// One Move: an up pass (with the step offset), a side pass that slides along walls and climbs
// walkable slopes, and a down pass back onto the ground. A step-up that ends on ground steeper
// than the slope limit is taken back and the move done again without it.
class ControllerMover {
public:
    explicit ControllerMover(CharacterController& cc) : cc_(cc) {}

    CollisionFlags Run(const Vector3& motion);

private:
    struct Advance {
        bool hit = false;
        ControllerSweepHit h;
        float travelled = 0.0f;
    };
    struct Contact {
        ControllerSweepHit h;
        Vector3 direction;
        float travelled;
    };

    CharacterController::Capsule At(const Vector3& p) const { return cc_.CapsuleAt(p); }

    Advance Go(const Vector3& delta) {
        Advance a;
        float len = delta.magnitude();
        if (len < 1e-7f) return a;
        Vector3 dir = delta / len;
        auto c = At(pos_);
        if (!world_->SweepController(&cc_, c.bottom, c.top, inflated_, delta, a.h)) {
            pos_ += delta;
            a.travelled = len;
            return a;
        }
        a.hit = true;
        a.travelled = std::clamp(a.h.distance - kBackoff, 0.0f, len);
        pos_ += dir * a.travelled;
        return a;
    }

    void Record(const Advance& a, const Vector3& dir) { contacts_.push_back({a.h, dir, a.travelled}); }

    bool Walkable(const Vector3& n) const { return n.y > 0 && n.y >= cosLimit_ - 1e-5f; }

    // The normal of the surface under a contact. On an edge (a stair's nosing) the contact
    // normal leans over; the face just beyond the contact, seen from above, tells whether
    // the ground is walkable.
    Vector3 SurfaceNormal(const ControllerSweepHit& h) {
        auto c = At(pos_);
        Vector3 away(h.point.x - c.bottom.x, 0.0f, h.point.z - c.bottom.z);
        if (away.sqrMagnitude() < 1e-8f || !Alive(h.collider)) return h.normal;
        Ray probe(h.point + away.normalized() * 0.01f + Vector3::up * 0.05f, Vector3::down);
        RaycastHit below;
        if (world_->RaycastCollider(h.collider, probe, 0.1f, &below)) return below.normal();
        return h.normal;
    }

    void Recover() {
        for (int i = 0; i < 3; ++i) {
            auto c = At(pos_);
            Vector3 push = world_->ControllerPenetration(&cc_, c.bottom, c.top, inflated_);
            if (push.sqrMagnitude() < kBackoff * kBackoff) break;
            pos_ += push;
        }
    }

    void Slide(const Vector3& delta) {
        Vector3 remaining = delta;
        for (int i = 0; i < kSlideIterations; ++i) {
            float len = remaining.magnitude();
            if (len < 1e-6f) return;
            Vector3 dir = remaining / len;
            Advance a = Go(remaining);
            if (!a.hit) return;
            Record(a, dir);
            Vector3 n = a.h.normal;
            Vector3 rest = dir * (len - a.travelled);
            if (Walkable(n)) {
                rest -= n * Vector3::Dot(rest, n);  // up the slope
            } else {
                if (a.h.point.y > headLine_) blockedAbove_ = true;
                bool ceiling = n.y < -0.7f;
                flags_ |= ceiling ? CollisionFlags::Above : CollisionFlags::Sides;
                // Walls and steep slopes only take the sideways part: no climbing them. A
                // ceiling (met by the step-up under a low beam) is slid along, or its slight
                // tilt would stop the walk.
                Vector3 nh(n.x, 0.0f, n.z);
                if (!ceiling && nh.sqrMagnitude() > 1e-8f) {
                    nh = nh.normalized();
                    rest -= nh * Vector3::Dot(rest, nh);
                } else {
                    rest -= n * Vector3::Dot(rest, n);
                }
            }
            if (Vector3::Dot(rest, delta) <= 1e-9f) return;
            remaining = rest;
        }
    }

    // Ground too steep to stand on does not hold a fall: what is left of it slides down along
    // the surface, onto whatever lies below.
    void SlideDown(const Advance& first, float reach, bool& ground, Vector3& groundNormal, Vector3& groundPoint) {
        Vector3 n = first.h.normal;
        Vector3 rest = Vector3::down * (reach - first.travelled);
        rest -= n * Vector3::Dot(rest, n);
        if (rest.sqrMagnitude() < 1e-12f) return;
        Advance a = Go(rest);
        if (!a.hit) return;
        Record(a, rest.normalized());
        if (a.h.normal.y <= 0.01f) return;
        groundNormal = SurfaceNormal(a.h);
        groundPoint = a.h.point;
        ground = true;
    }

    // The three passes from pos_; returns whether ground was met and its normal.
    void Passes(float vertical, const Vector3& horizontal, float stepUp, bool& ground, Vector3& groundNormal,
                Vector3& groundPoint) {
        ground = false;
        float up = std::max(vertical, 0.0f);
        float raised = 0.0f;
        if (up + stepUp > 0) {
            Advance a = Go(Vector3::up * (up + stepUp));
            raised = a.travelled;
            if (a.hit && up > 0) {
                if (raised < up) flags_ |= CollisionFlags::Above;
                Record(a, Vector3::up);
            }
        }
        float stepRaised = std::max(0.0f, raised - up);
        lastStepRaise_ = stepRaised;
        if (horizontal.sqrMagnitude() > 1e-12f) Slide(horizontal);
        float down = stepRaised + std::max(-vertical, 0.0f);
        if (down > 0) {
            // A little further than the raise, to find the ground the move started on.
            float reach = down + (stepRaised > 0 ? 2.0f * kBackoff : 0.0f);
            Advance a = Go(Vector3::down * reach);
            if (a.hit) {
                Record(a, Vector3::down);
                ground = true;
                groundNormal = SurfaceNormal(a.h);
                groundPoint = a.h.point;
                flags_ |= a.h.normal.y > 0.01f ? CollisionFlags::Below : CollisionFlags::Sides;
                if (stepRaised <= 0 && !Walkable(groundNormal) && a.h.normal.y > 0.01f)
                    SlideDown(a, reach, ground, groundNormal, groundPoint);
            }
        }
    }

    void Deliver() {
        GameObject* go = cc_.gameObject();
        for (const Contact& c : contacts_) {
            if (!Alive(c.h.collider) || !Alive(go)) continue;
            ControllerColliderHit hit(&cc_, c.h.collider, c.h.point, c.h.normal, c.direction, c.travelled);
            std::vector<Behaviour*> receivers;
            for (auto& comp : go->Components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->IsAlive()) receivers.push_back(b);
            for (Behaviour* b : receivers)
                if (b->IsAlive()) Runtime::Guard("OnControllerColliderHit", b, [&] { b->OnControllerColliderHit(hit); });
        }
    }

    CharacterController& cc_;
    PhysicsWorld* world_ = nullptr;
    Vector3 pos_;
    float inflated_ = 0.0f;
    float cosLimit_ = 0.0f;
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<Contact> contacts_;
    float lastStepRaise_ = 0.0f;  // how far the last up pass's step part rose
    float headLine_ = Mathf::Infinity;  // the top of the body where the move started
    bool blockedAbove_ = false;  // the side pass was stopped by something above headLine_
};

CollisionFlags ControllerMover::Run(const Vector3& motion) {
    Transform* t = cc_.transform();
    Vector3 start = t->position();
    float dt = Time::deltaTime();
    if (!Finite(motion)) {
        Debug::LogError("CharacterController.Move on '" + cc_.name() + "': the motion is not a finite vector");
        return CollisionFlags::None;
    }
    if (motion.magnitude() < std::max(cc_.minMoveDistance_, 1e-7f)) {
        cc_.collisionFlags_ = CollisionFlags::None;
        cc_.velocity_ = Vector3::zero;
        return CollisionFlags::None;
    }
    world_ = PhysicsWorld::Current();
    if (!world_) {
        t->set_position(start + motion);
        cc_.collisionFlags_ = CollisionFlags::None;
        cc_.velocity_ = dt > 0 ? motion / dt : Vector3::zero;
        return CollisionFlags::None;
    }
    world_->Sync();
    inflated_ = cc_.CapsuleAt(start).radius + std::max(cc_.skinWidth_, 0.0f);
    cosLimit_ = std::cos(std::clamp(cc_.slopeLimit_, 0.0f, 90.0f) * Mathf::Deg2Rad);
    pos_ = start;
    float vertical = motion.y;
    Vector3 horizontal(motion.x, 0.0f, motion.z);
    bool side = horizontal.sqrMagnitude() > 1e-12f;
    float stepUp = (side && vertical <= 0) ? std::max(cc_.stepOffset_, 0.0f) : 0.0f;
    // Every pass stays within this box around where it starts: up and down by the step and the
    // vertical motion, sideways (and up or down a slope) by the horizontal motion.
    auto gather = [&](const Vector3& at) {
        auto c = At(at);
        float reach = inflated_ + horizontal.magnitude() + 0.1f;
        float up = reach + std::max(vertical, 0.0f) + stepUp;
        float down = reach + std::max(-vertical, 0.0f) + stepUp;
        world_->BeginControllerMove(&cc_, Vector3(c.bottom.x - reach, c.bottom.y - down, c.bottom.z - reach),
                                    Vector3(c.top.x + reach, c.top.y + up, c.top.z + reach));
    };
    gather(start);
    if (cc_.enableOverlapRecovery_) Recover();
    if (pos_ != start) gather(pos_);
    Vector3 from = pos_;

    bool ground = false;
    Vector3 groundNormal, groundPoint;
    headLine_ = At(from).top.y + inflated_;
    Passes(vertical, horizontal, stepUp, ground, groundNormal, groundPoint);
    float lowest = At(from).bottom.y - inflated_;
    if (stepUp > 0 && pos_.y > from.y + 1e-4f &&
        (!ground || !Walkable(groundNormal) || groundPoint.y > lowest + stepUp + 1e-3f)) {
        // The step took us up onto something too steep or too high: walk it again without
        // stepping.
        pos_ = from;
        flags_ = CollisionFlags::None;
        contacts_.clear();
        Passes(vertical, horizontal, 0.0f, ground, groundNormal, groundPoint);
    } else if (stepUp > 0 && blockedAbove_ && Planar(pos_ - from) + 1e-4f < horizontal.magnitude()) {
        // The raised body was stopped by something overhead that the body as it stands would
        // pass under (a beam just above a crouching body): walk it again raised half as far,
        // clear of both the beam and the ground, and keep whichever got farther.
        Vector3 steppedPos = pos_;
        CollisionFlags steppedFlags = flags_;
        std::vector<Contact> steppedContacts = std::move(contacts_);
        pos_ = from;
        flags_ = CollisionFlags::None;
        contacts_.clear();
        Passes(vertical, horizontal, lastStepRaise_ * 0.5f, ground, groundNormal, groundPoint);
        if (Planar(pos_ - from) <= Planar(steppedPos - from) + 1e-5f) {
            pos_ = steppedPos;
            flags_ = steppedFlags;
            contacts_ = std::move(steppedContacts);
        }
    }

    world_->EndControllerMove();
    Deliver();
    if (Alive(&cc_) && Alive(t)) t->set_position(pos_);
    cc_.collisionFlags_ = flags_;
    cc_.velocity_ = dt > 0 ? (pos_ - start) / dt : Vector3::zero;
    return flags_;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsAlive() || !isActiveAndEnabled()) return CollisionFlags::None;
    ControllerMover mover(*this);
    return mover.Run(motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    float dt = Time::deltaTime();
    if (isGrounded()) simpleMoveFall_ = 0.0f;
    simpleMoveFall_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x, simpleMoveFall_, speed.z) * dt);
    return isGrounded();
}

CharacterController::Capsule CharacterController::CapsuleAt(const Vector3& position) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float radial = std::max(std::fabs(s.x), std::fabs(s.z));
    float r = std::max(1e-4f, std::fabs(radius_) * radial);
    float h = std::max(std::fabs(height_) * std::fabs(s.y), 2.0f * r);
    Vector3 c = position + t->rotation() * Vector3::Scale(center_, s);
    float half = 0.5f * h - r;
    return {c - Vector3::up * half, c + Vector3::up * half, r};
}

CharacterController::Capsule CharacterController::WorldCapsule() const { return CapsuleAt(transform()->position()); }

void CharacterController::set_height(float h) {
    height_ = h;
    ShapeChanged();
}
void CharacterController::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CharacterController::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CharacterController::set_skinWidth(float w) {
    if (!std::isfinite(w)) return;
    skinWidth_ = std::max(w, 0.0f);
}
void CharacterController::set_slopeLimit(float degrees) {
    if (!std::isfinite(degrees)) return;
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}
void CharacterController::set_stepOffset(float s) {
    if (!std::isfinite(s)) return;
    stepOffset_ = std::max(s, 0.0f);
}
void CharacterController::set_minMoveDistance(float d) {
    if (!std::isfinite(d)) return;
    minMoveDistance_ = std::max(d, 0.0f);
}

void CharacterController::set_detectCollisions(bool v) {
    if (detectCollisions_ == v) return;
    detectCollisions_ = v;
    if (!isActiveAndEnabled()) return;
    if (v) JoinWorld();
    else LeaveWorld();
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
    Capsule c = WorldCapsule();
    Vector3 ab = c.top - c.bottom;
    float t = ab.sqrMagnitude() > 1e-12f ? std::clamp(Vector3::Dot(position - c.bottom, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
    Vector3 onAxis = c.bottom + ab * t;
    Vector3 out = position - onAxis;
    if (out.sqrMagnitude() <= c.radius * c.radius) return position;
    return onAxis + out.normalized() * c.radius;
}

void CharacterController::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    Capsule c = WorldCapsule();
    AppendCapsule(Matrix4x4::identity, c.bottom, c.top, c.radius, worldVertices, indices);
}

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
}

void CharacterController::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("height", height_);
    f("radius", radius_);
    f("center", center_);
    f("skinWidth", skinWidth_);
    f("slopeLimit", slopeLimit_);
    f("stepOffset", stepOffset_);
    f("minMoveDistance", minMoveDistance_);
    f("enableOverlapRecovery", enableOverlapRecovery_);
    f("detectCollisions", detectCollisions_);
}

}  // namespace Engine
