/*
 * Exposes the component's two scene fields by name and sets the start pose, which is skipped when
 * there is no player.
 */
#include "Tutorial/TutorialGameManager.h"

#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(TutorialGameManager, "Tutorial.TutorialGameManager").Base("Engine.Behaviour");

void TutorialGameManager::Fields(Engine::FieldVisitor& f) {
    f("Player", Player);
    f("itemGeneratorConfig", itemGeneratorConfig);
}

void TutorialGameManager::StartGame() {
    Amble::Player* p = Player.get();
    if (!p) return;
    // Yaw goes in x and a pitch of 0 in y; target and current angles start equal.
    p->TargetLookAngles = Engine::Vector2(p->transform()->localEulerAngles().y, 0);
    p->LookAngles = p->TargetLookAngles;
    p->ForceUp();
}

}  // namespace Tutorial
