/*
 * Turns physical contacts into sounds scaled by impact speed, and knocks against the bot into
 * OnAttention events. OnCollisionEnter filters by the other object's tag, then one strength from 0
 * to 1 sets volume, pitch and whether to lure.
 */
#include "GameCore/Environment/CollisionSubject.h"

#include <algorithm>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionSubject, "GameCore.Environment.CollisionSubject").Base("Engine.Behaviour");

void CollisionSubject::Fields(Engine::FieldVisitor& f) {
    f("soundTag", soundTag);
    f("triggerEnemy", triggerEnemy);
}

// Linear between the limits: 4.5 m/s gives 3.5 / 7 = 0.5.
float CollisionSubject::Strength(float relativeSpeed) { return std::clamp((relativeSpeed - 1.0f) / 7.0f, 0.0f, 1.0f); }

void CollisionSubject::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Collider* other = collision.collider();
    // A contact without a collider gets an empty tag, so it still sounds but cannot lure.
    const std::string tag = other ? other->gameObject()->tag() : std::string();
    if (tag == "Player") return;
    const float s = Strength(collision.relativeVelocity().magnitude());
    PlaySettings sound(soundTag, SoundCategory::Interactive);
    sound.relVolume = s;
    // Falls from 1.1 for the softest contact to 1.0 for the hardest.
    sound.relPitch = 1.1f - 0.1f * s;
    sound.initiator = transform();
    sound.intervalSame = 0.1f;
    sound.DDDLevel = 0.95f;
    AudioManager::Play(sound);
    // Strength 0.2 corresponds to about 2.4 m/s, as 1.4 / 7 = 0.2.
    if (tag == "Bot" && s >= 0.2f && triggerEnemy) GameEventManager::OnAttention.Invoke(Attention(transform()->position()));
}

}  // namespace GameCore::Environment
