/*
 * Installs a check on the player's action while the player is inside the trigger. Entering sends
 * PreInteractionCallback with true through OnInteractionCatchSet, and leaving sends it with false.
 * The callback itself keeps no state and reads the hand afresh on each call.
 */
#include "GameCore/InteractiveObject/Events/AreaThrowBlocker.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Tools/LexiLoc.h"
#include "UI/InGame/UIHand.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(AreaThrowBlocker, "GameCore.InteractiveObject.AreaThrowBlocker").Base("Engine.Behaviour");

void AreaThrowBlocker::OnTriggerEnter(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    GameEventManager::OnInteractionCatchSet.Invoke(
        Tidepool::Func<bool>(this, &AreaThrowBlocker::PreInteractionCallback), true);
}

// Builds the callback from the same object and method as OnTriggerEnter; the two must stay alike
// for the removal to match.
void AreaThrowBlocker::OnTriggerExit(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    GameEventManager::OnInteractionCatchSet.Invoke(
        Tidepool::Func<bool>(this, &AreaThrowBlocker::PreInteractionCallback), false);
}

bool AreaThrowBlocker::PreInteractionCallback() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return true;
    // Tested before the hand, so a full action camera lets the action through even with the ball
    // held.
    if (manager->ActionCamera && manager->ActionCamera->ActionIsFull()) return true;
    Item::ItemTag* item = manager->PlayerHand ? manager->PlayerHand->CurrentItem() : nullptr;
    // An empty hand and items of other types pass; only the ball reaches the message.
    if (!item || item->ItemType() != Item::ItemType::Ball) return true;
    UIEventManager::OnIngameMessage.Invoke(LexiLoc::Get("Interaction.Comment.ThrowBallBlocked"));
    return false;
}

}  // namespace GameCore::InteractiveObject
