/*
 * Gives player extensions their access to the controller on the same object. Every accessor goes
 * through Player(), which looks the component up once and keeps it, and each answers null, 0 or
 * false when there is none, so modules can poll input without checking first.
 */
#include "Amble/PlayerModule.h"

#include "Amble/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Amble {

// Derived modules name this string as their Base, so the two must stay equal.
ENGINE_REGISTER(PlayerModule, "Amble.PlayerModule").Base("Engine.Behaviour");

void PlayerModule::Fields(Engine::FieldVisitor& f) {
    // "enabled" is the component's own flag in scene documents.
    f("Enabled", enabled_);
    f("executionOrder", executionOrder_);
}

// A failed lookup is not remembered: the next call searches again.
Player* PlayerModule::Player() {
    if (!player_) player_.Reset(GetComponent<Amble::Player>());
    return player_.get();
}

Engine::Camera* PlayerModule::Camera() {
    Amble::Player* p = Player();
    return p ? p->Main().camera.get() : nullptr;
}

float PlayerModule::GetAxis(const std::string& name) {
    Amble::Player* p = Player();
    return p ? p->GetAxis(name) : 0.0f;
}

float PlayerModule::GetAxisRaw(const std::string& name) {
    Amble::Player* p = Player();
    return p ? p->GetAxisRaw(name) : 0.0f;
}

float PlayerModule::GetCurrentAxis(const std::string& name) {
    Amble::Player* p = Player();
    return p ? p->GetCurrentAxis(name) : 0.0f;
}

bool PlayerModule::GetButton(const std::string& name) {
    Amble::Player* p = Player();
    return p && p->GetButton(name);
}

bool PlayerModule::GetButtonDown(const std::string& name) {
    Amble::Player* p = Player();
    return p && p->GetButtonDown(name);
}

}  // namespace Amble
