/*
 * Makes the player's crouch follow presence in the volume. The trigger callbacks only record the
 * wanted state and mark it as changed; Update applies it later, once the interval since the last
 * reset has passed.
 */
#include "GameCore/TriggerAreas/HoldBreathTriggerArea.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(HoldBreathTriggerArea, "GameCore.HoldBreathTriggerArea").Base("Engine.Behaviour");

void HoldBreathTriggerArea::Fields(Engine::FieldVisitor& f) { f("resetInterval", resetInterval); }

void HoldBreathTriggerArea::set_inWater(bool value) {
    // Going in and out within one interval leaves the mark set, but Update compares the player
    // with the final state, so no needless crouch change follows.
    if (value != _inWater) valueChanged = true;
    _inWater = value;
}

void HoldBreathTriggerArea::OnTriggerEnter(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player") && !_inWater) set_inWater(true);
}

void HoldBreathTriggerArea::OnTriggerExit(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player") && _inWater) set_inWater(false);
}

void HoldBreathTriggerArea::Update() {
    const float now = Engine::Time::time();
    // With lastReset 5 and an interval of 1, a change at 5.4 waits until the time is past 6.
    if (!valueChanged || now <= lastReset + resetInterval) return;
    GameManager* gm = GameManager::Instance();
    if (Amble::Player* p = gm ? gm->Player.get() : nullptr)
        if (p->IsCrouching() != _inWater) p->ChangeStateCrouch();
    lastReset = now;
    valueChanged = false;
}

}  // namespace GameCore
