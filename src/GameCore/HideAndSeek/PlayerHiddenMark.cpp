/*
 * Flags the player as hidden through the shared IsHide from Awake until OnDestroy, and keeps his
 * BobModule switched off from Start onwards.
 */
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"

#include <typeinfo>

#include "Amble/BobModule.h"
#include "Amble/Player.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(PlayerHiddenMark, "GameCore.PlayerHiddenMark").Base("Engine.Behaviour");

void PlayerHiddenMark::Set(HideObject* place) { hideObject.Reset(place); }

void PlayerHiddenMark::DestroyObject() {
    hideObject.Reset(nullptr);
    Engine::Object::Destroy(this);
}

void PlayerHiddenMark::SetBob(bool enabled) {
    if (auto* p = GetComponent<Amble::Player>())
        for (Amble::PlayerModule* m : p->Modules())
            if (m && typeid(*m) == typeid(Amble::BobModule)) m->set_enabled(enabled);
}

void PlayerHiddenMark::Awake() { IsHide = true; }

void PlayerHiddenMark::Start() {
    started_ = true;
    SetBob(false);
}

void PlayerHiddenMark::OnDestroy() {
    // A mark destroyed before its Start never switched the bob off, so it must not switch it on
    // either.
    if (started_) SetBob(true);
    IsHide = false;
}

}  // namespace GameCore
