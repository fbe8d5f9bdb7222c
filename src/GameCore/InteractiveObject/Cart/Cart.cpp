/*
 * Links physics callbacks, taps and sound through a few shared fields. Trigger contacts stamp
 * lastFrameCollided; FixedUpdate turns that stamp into the near flag and, while it holds, probes
 * the sides and refreshes the prompt. Update fades the wheel sound by the same flag, and a tap
 * uses the stored probe results to choose between shoving and climbing. Separately, collision
 * callbacks count contacts to lower and restore the player's push force.
 */
#include "GameCore/InteractiveObject/Cart/Cart.h"

#include <algorithm>
#include <cmath>

#include "Amble/Player.h"
#include "Amble/RigidbodyPushModule.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(Cart, "GameCore.InteractiveObject.Cart").Base("Engine.Behaviour");

namespace {
// Drops height, so slopes and differences in level do not affect directions or the movement test.
Engine::Vector3 Planar(const Engine::Vector3& v) { return Engine::Vector3(v.x, 0, v.z); }
}  // namespace

void Cart::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("_rayDistance", _rayDistance);
    f("_canClickOnObj", _canClickOnObj);
    f("_requiredNumberWalls", _requiredNumberWalls);
    f("UpdateWallCollision", UpdateWallCollision);
    f("differenceInFrame", differenceInFrame);
    f("animStarters", animStarters);
    f("minDelta", minDelta);
    f("audioSource", audioSource);
    f("audioStep", audioStep);
}

// Prefers the game manager's player and falls back to a tag search when there is no manager or it
// has no player yet. Callers must handle null.
Engine::Transform* Cart::PlayerTransform() const {
    if (GameManager* gm = GameManager::Instance(); gm && gm->Player) return gm->Player->transform();
    Engine::GameObject* go = Engine::GameObject::FindWithTag("Player");
    return go ? go->transform() : nullptr;
}

void Cart::Start() {
    if (Engine::Transform* p = PlayerTransform())
        _rigidbodyPushModule.Reset(p->gameObject()->GetComponent<Amble::RigidbodyPushModule>());
    _visualInteraction.Reset(GetComponent<VisualInteraction>());
    _rb.Reset(GetComponent<Engine::Rigidbody>());
    _isLeftCoollision = {DirectionForce::Left, Engine::Color(1, 0, 0, 1)};
    _isRightCoollision = {DirectionForce::Right, Engine::Color(0, 1, 0, 1)};
    _isTopCoollision = {DirectionForce::Forward, Engine::Color(0, 0, 1, 1)};
    _isBottonCoollision = {DirectionForce::Backward, Engine::Color(1, 1, 0, 1)};
    // The baseline has to be read before the first contact overwrites PushForce, as
    // OnCollisionExit restores this value.
    if (auto* push = _rigidbodyPushModule.get()) _startPush = push->PushForce;
    // Both start equal so that the first sound update does not take the distance from the origin
    // for movement.
    currentPosition = oldPosition = transform()->position();
    if (!audioSource) audioSource.Reset(GetComponent<Engine::AudioSource>());
    if (auto* source = audioSource.get())
        if (SoundsConfig* conf = AudioManager::SoundsConf())
            if (AudioData* wheels = conf->Get(kWheelSound, SoundCategory::Interactive)) source->set_clip(wheels->Clip());
}

// Only the change from false to true starts the sound. Leaving just stores the flag, and
// UpdateSound then fades the wheels out and stops them.
void Cart::set_PlayerOnTrigger(bool value) {
    bool entering = value && !_playerOnTrigger;
    _playerOnTrigger = value;
    if (!entering) return;
    // Cleared first, so that a missing sound entry makes HasSound false. Configured volumes are
    // percentages: 60 becomes 0.6.
    maxVolume = 0;
    SoundsConfig* conf = AudioManager::SoundsConf();
    AudioData* wheels = conf ? conf->Get(kWheelSound, SoundCategory::Interactive) : nullptr;
    if (wheels) maxVolume = wheels->volume / 100.0f;
    // Without a configured sound the cart stays silent.
    if (auto* source = audioSource.get(); source && HasSound()) {
        source->set_volume(0);
        source->Play();
    }
}

bool Cart::HasSound() const { return audioSource && audioSource->clip() && maxVolume > 0; }

Engine::Vector3 Cart::GetTransformByDir(DirectionForce dir) const {
    Engine::Transform* t = transform();
    switch (dir) {
        case DirectionForce::Forward: return t->forward();
        case DirectionForce::Left: return -t->right();
        case DirectionForce::Right: return t->right();
        case DirectionForce::Backward: return -t->forward();
    }
    return Engine::Vector3::zero;
}

bool Cart::CheckCollision(DirectionForce direction) const {
    auto hits = Engine::Physics::RaycastAll(transform()->position(), GetTransformByDir(direction), _rayDistance);
    if (hits.empty()) return false;
    // One player hit frees the side even if the same ray also hits a wall, so the player standing
    // there does not count as an obstacle.
    for (const auto& hit : hits)
        if (Engine::Collider* c = hit.collider(); Engine::Alive(c) && c->CompareTag("Player")) return false;
    return true;
}

void Cart::UpdateCollisions() {
    for (RayCollision* row : rows()) row->IsCollided = CheckCollision(row->TransformDirection);
}

// Counts the stored flags without probing, so the answer is as old as the last UpdateCollisions.
bool Cart::CheckTwoCollision() {
    if (!UpdateWallCollision) return false;
    int blocked = 0;
    for (RayCollision* row : rows())
        if (row->IsCollided) ++blocked;
    return blocked >= _requiredNumberWalls;
}

bool Cart::CanPlayerUseCartSpline() const {
    Engine::Transform* p = PlayerTransform();
    if (!p || animStarters.empty() || !animStarters.front()) return false;
    // Only the first start point is measured, although Climb may pick another, so it sets the
    // reference height for the whole cart.
    return std::fabs(p->position().y - animStarters.front()->position().y) < _properties.HeightDifference;
}

std::optional<DirectionForce> Cart::GetFreeDirection() {
    UpdateCollisions();
    Engine::Vector3 cart = transform()->position();
    // Uses the cart's own height for the player, which keeps the direction horizontal. If no
    // player is found, the last stored position is used.
    if (Engine::Transform* p = PlayerTransform()) playerTransform = Engine::Vector3(p->position().x, cart.y, p->position().z);
    Engine::Vector3 toPlayer = Planar(playerTransform - cart).normalized();
    std::optional<DirectionForce> kept;
    float keptDot = 0;
    for (RayCollision* row : rows()) {
        if (row->IsCollided) continue;
        // The score runs from -1, straight away from the player, to 1, straight towards him. With
        // the player directly to the right and no side blocked, Left scores -1 first, and the
        // later 1, 0 and 0 do not replace it.
        float d = Engine::Vector3::Dot(Planar(GetTransformByDir(row->TransformDirection)).normalized(), toPlayer);
        if (!kept || keptDot == 0 || d < keptDot) {
            kept = row->TransformDirection;
            keptDot = d;
        }
    }
    return kept;
}

void Cart::Action(Engine::GameObject*) {
    // Judges by the flags of the last physics step that had the player near; GetFreeDirection then
    // probes again before choosing a side.
    if (CheckTwoCollision()) {
        if (std::optional<DirectionForce> side = GetFreeDirection()) {
            if (auto* rb = _rb.get()) rb->AddForce(GetTransformByDir(*side) * _properties.ForceImpulce, Engine::ForceMode::Impulse);
            return;
        }
        // Every side blocked: nothing to shove along, so the tap climbs as on a free cart.
    }
    Climb();
}

void Cart::Climb() {
    Engine::Transform* p = PlayerTransform();
    if (!p) return;
    Engine::Transform* nearest = nullptr;
    // Starting from the limit rejects points at or beyond it without a separate test. On equal
    // distances the earlier point in the list wins.
    float best = kMaxStarterDistance;
    for (const auto& starter : animStarters) {
        if (!starter) continue;
        float d = Engine::Vector3::Distance(starter->position(), p->position());
        if (d < best) {
            best = d;
            nearest = starter.get();
        }
    }
    if (!nearest) return;
    // Stops the cart so that the start point does not roll away from the climbing player.
    if (auto* rb = _rb.get()) rb->set_velocity(Engine::Vector3::zero);
    // Without a state machine for his scripted animations nothing would end the climb and hand
    // the player his control back: he stays where he is.
    if (!p->gameObject()->GetComponent<Engine::Animator>()) return;
    if (auto* anim = p->gameObject()->GetComponent<PlayerAnimController>()) anim->Play(nearest, kClimbAnimation);
}

void Cart::OnTriggerStay(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) lastFrameCollided.UpdateValue(true);
}

void Cart::FixedUpdate() {
    // A cart that never had the player at it is away, whatever the frame number.
    bool near = lastFrameCollided.PlayerCollided &&
                Engine::Time::frameCount() - lastFrameCollided.FrameCollided <= differenceInFrame;
    // There is no exit callback; the player leaves by the stamp growing old. With
    // differenceInFrame at 8, a contact in frame 100 still counts in frame 108 and lapses in 109.
    // The setter runs only on a change.
    if (near != _playerOnTrigger) set_PlayerOnTrigger(near);
    if (!_playerOnTrigger) return;
    // Must come before CheckTwoCollision below, which would otherwise choose the prompt from the
    // previous step's flags.
    UpdateCollisions();
    if (auto* visual = _visualInteraction.get()) {
        visual->SetValue(CheckTwoCollision() ? _properties.DisactiveCartState : _properties.ActiveCartState);
        // The prompt is hidden while the player is too far above or below the first start point.
        visual->set_enabled(CanPlayerUseCartSpline());
    }
}

void Cart::Update() { UpdateSound(); }

void Cart::UpdateSound() {
    Engine::AudioSource* source = audioSource.get();
    // HasSound also guarantees maxVolume above zero, which the division below relies on.
    if (!source || !HasSound()) return;
    float volume = source->volume();
    if (_playerOnTrigger) {
        currentPosition = transform()->position();
        bool moving = Planar(currentPosition - oldPosition).magnitude() > minDelta;
        // audioStep is added or removed once per Update. With a maximum of 0.6 and a step of 0.05,
        // 0.58 rises to 0.63 and the next moving update brings it back to 0.6.
        if (moving) volume = volume / maxVolume >= 1 ? maxVolume : volume + audioStep;
        else volume = volume <= 0 ? 0 : volume - audioStep;
        source->set_volume(volume);
        oldPosition = currentPosition;
        return;
    }
    // Zero means the fade has finished, so Stop is not repeated every frame. The clamp below makes
    // the volume land exactly on zero, which the stop test needs.
    if (volume == 0) return;
    volume = volume <= 0 ? 0 : std::max(0.0f, volume - audioStep);
    source->set_volume(volume);
    if (source->volume() == 0) source->Stop();
}

// Contacts are counted because several can overlap: with two touching, the end of one leaves the
// count at 1 and the force stays lowered until the second ends.
void Cart::OnCollisionEnter(const Engine::Collision&) {
    ++_collisionCount;
    if (auto* push = _rigidbodyPushModule.get()) push->PushForce = kContactPushForce;
}

void Cart::OnCollisionExit(const Engine::Collision&) {
    // Keeps an exit without a counted entry from driving the count negative, which would stop
    // later exits from restoring the force correctly.
    if (_collisionCount > 0) --_collisionCount;
    if (_collisionCount == 0)
        if (auto* push = _rigidbodyPushModule.get()) push->PushForce = _startPush;
}

}  // namespace GameCore::InteractiveObject
