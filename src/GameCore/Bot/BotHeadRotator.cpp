/*
 * Steers the weight of a look-at constraint on the bot's neck. Start binds the target as the
 * constraint's source, LateUpdate then moves the weight each frame according to lookAt_, and
 * OnFreeze, called through the bot's freeze event, replaces all of that with a stored neck pose
 * until the bot is released.
 */
#include "GameCore/Bot/BotHeadRotator.h"

#include <algorithm>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace Character {

ENGINE_REGISTER(BotHeadRotator, "Character.BotHeadRotator").Base("Engine.Behaviour");

void BotHeadRotator::Fields(Engine::FieldVisitor& f) {
    f("speed", speed);
    f("deadAngle", deadAngle);
    f("maxWeight", maxWeight);
    f("neckConstraint", neckConstraint);
}

Engine::Transform* BotHeadRotator::Neck() const {
    auto* c = neckConstraint.get();
    return c ? c->transform() : nullptr;
}

// The player's view camera, or his body without one.
Engine::Transform* BotHeadRotator::Target() {
    if (!target_) {
        if (!bot_) bot_.Reset(GetComponentInParent<Bot>());
        Amble::Player* player = bot_ ? bot_->Player() : nullptr;
        if (player) {
            Engine::Camera* cam = player->Main().camera.get();
            target_.Reset(cam ? cam->transform() : player->transform());
        }
    }
    return target_.get();
}

void BotHeadRotator::Start() {
    auto* c = neckConstraint.get();
    Engine::Transform* target = Target();
    if (!c || !target) return;
    Engine::ConstraintSource source;
    source.sourceTransform.Reset(target);
    source.weight = 1;
    // An existing first source is replaced rather than joined by a second, which would share the
    // weight with it.
    if (c->sourceCount() > 0)
        c->SetSource(0, source);
    else
        c->AddSource(source);
}

void BotHeadRotator::OnEnable() {
    if (!bot_) bot_.Reset(GetComponentInParent<Bot>());
    if (subscribed_ || !bot_) return;
    bot_->OnFreezeEvent.Subscribe(GameCore::Action<bool>(this, &BotHeadRotator::OnFreeze));
    subscribed_ = true;
}

void BotHeadRotator::OnDisable() {
    if (!subscribed_) return;
    if (auto* b = bot_.get()) b->OnFreezeEvent.UnSubscribe(GameCore::Action<bool>(this, &BotHeadRotator::OnFreeze));
    subscribed_ = false;
}

void BotHeadRotator::ResetRotator() {
    lookAt_ = false;
    if (auto* c = neckConstraint.get()) c->set_constraintActive(false);
}

void BotHeadRotator::OnFreeze(bool freeze) {
    if (freeze) {
        // The pose is read before the constraint goes off, so it holds the turn the neck has now.
        // Release only clears the flag; LateUpdate switches the constraint on again if the bot is
        // still looking.
        if (Engine::Transform* neck = Neck()) freezeRotation = neck->localEulerAngles();
        if (auto* c = neckConstraint.get()) c->set_constraintActive(false);
    }
    isFreeze = freeze;
}

// Full weight inside the dead angle, then falling in inverse proportion: with deadAngle 20, an
// angle of 10 gives 1, 40 gives 0.5 and 80 gives 0.25, each capped at maxWeight.
float BotHeadRotator::TargetWeight(float angle) const {
    float off = std::max(angle, deadAngle);
    // No dead angle and the player straight ahead: full weight.
    float w = off > 0 ? deadAngle / off : 1.0f;
    return Engine::Mathf::Clamp(w, 0.0f, maxWeight);
}

void BotHeadRotator::LateUpdate() {
    auto* c = neckConstraint.get();
    Engine::Transform* neck = Neck();
    if (!c || !neck) return;
    if (isFreeze) {
        neck->set_localEulerAngles(freezeRotation);
        return;
    }
    float dt = Engine::Time::deltaTime();
    if (lookAt_) {
        if (!c->constraintActive()) {
            // The present pose becomes the rest pose before activation, so a low weight starts
            // from where the neck already is.
            c->set_rotationAtRest(neck->localEulerAngles());
            c->set_constraintActive(true);
        }
        float angle = 0;
        if (Engine::Transform* target = Target()) {
            Engine::Vector3 dir = target->position() - transform()->position();
            // Almost on top of the target there is no usable direction, and the angle stays 0.
            if (dir.sqrMagnitude() > 1e-10f) angle = Engine::Vector3::Angle(transform()->forward(), dir.normalized());
        }
        float goal = TargetWeight(angle);
        // Covers a share of the remaining gap, 2% at speed 1 and a frame of 0.02; the clamp keeps
        // a long frame from overshooting. The fade below is linear instead, from 1 to 0 in one
        // second at speed 1.
        c->set_weight(Engine::Mathf::Lerp(c->weight(), goal, Engine::Mathf::Clamp01(speed * dt)));
    } else {
        c->set_weight(Engine::Mathf::MoveTowards(c->weight(), 0.0f, speed * dt));
    }
    if (c->weight() <= 0 && c->constraintActive()) c->set_constraintActive(false);
}

}  // namespace Character
