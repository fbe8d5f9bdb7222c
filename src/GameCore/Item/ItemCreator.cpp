/*
 * Copies an item template and prepares the copy for the scene. The collector reached through
 * StartUp makes the copy, then its collisions with the player's character controller are switched
 * off and it gets its kind's name. A StartUp with a collector is required, while a missing game
 * manager or player is tolerated.
 */
#include "GameCore/Item/ItemCreator.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Item/ItemTemplateCollector.h"
#include "GameCore/Item/StartUp.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace GameCore::Item {

Engine::GameObject* ItemCreator::CreateObject(ItemType type, TemplateType templateType) {
    StartUp* root = StartUp::Instance();
    // Thrown before anything is copied, so this failure leaves no stray object.
    if (!root || !root->ItemTemplateCollector()) throw std::out_of_range("ItemCreator: no item root");
    Engine::GameObject* copy = root->ItemTemplateCollector()->GetItem(type, templateType);
    Engine::Collider* controller = nullptr;
    // The application root answers the match controller's player; asking that directly also
    // serves a match scene loaded on its own.
    if (GameManager* manager = GameManager::Instance())
        if (Amble::Player* player = manager->Player.get())
            controller = player->GetComponent<Engine::CharacterController>();
    // Covers the colliders found on the copy at this moment; one added later still collides with
    // the player.
    if (controller)
        for (Engine::Collider* c : copy->GetComponentsInChildren<Engine::Collider>(true))
            Engine::Physics::IgnoreCollision(c, controller, true);
    copy->set_name(std::string(ItemTypeName(type)));
    return copy;
}

}  // namespace GameCore::Item
