/*
 * Reacts to a character bump by pushing its own body, playing a sound and, if triggerEnemy is set,
 * raising OnAttention at its position. Awake finds the body once; without one, the sound and the
 * lure still happen.
 */
#include "GameCore/Environment/CollisionKick.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionKick, "GameCore.Environment.CollisionKick").Base("Engine.Behaviour");

void CollisionKick::Fields(Engine::FieldVisitor& f) {
    f("soundTag", soundTag);
    f("kickForce", kickForce);
    f("triggerEnemy", triggerEnemy);
}

void CollisionKick::Awake() { _rigidbody = gameObject()->GetComponent<Engine::Rigidbody>(); }

void CollisionKick::OnCharacterCollision(const Engine::ControllerColliderHit& hit) {
    const Engine::Vector3 position = transform()->position();
    // The offset is not normalised, so the impulse grows with the distance from contact to object
    // position: 0.5 at kickForce 5 gives 2.5.
    if (_rigidbody) _rigidbody->AddForce((position - hit.point()) * kickForce, Engine::ForceMode::Impulse);
    PlaySettings sound(soundTag, SoundCategory::Interactive);
    sound.intervalSame = 1.0f;
    AudioManager::Play(sound);
    if (triggerEnemy) GameEventManager::OnAttention.Invoke(Attention(position));
}

}  // namespace GameCore::Environment
