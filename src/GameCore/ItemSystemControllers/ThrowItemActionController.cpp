/*
 * Carries out a throw in two stages: ReleaseRoutine moves the hand anchor to the release point,
 * then Throw takes the item out of the inventory, pushes its world copy and sets up a
 * CollisionItem on it. Exit then returns the anchor to its default position. The base class's
 * Apply starts the routine and relies on _isPlayAnim being kept up to date here.
 */
#include "GameCore/ItemSystemControllers/ThrowItemActionController.h"

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/CollisionItem.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(ThrowItemActionController, "GameCore.ItemSystemControllers.ThrowItemActionController")
    .Base("Engine.Behaviour");

Engine::Routine ThrowItemActionController::ReleaseRoutine() {
    _isPlayAnim = true;
    // With either transform unset the loop is skipped and the item is thrown at once.
    while (_currentItemTransform && _targetDropPos &&
           Engine::Vector3::Distance(_currentItemTransform->localPosition(), _targetDropPos->localPosition()) > 0.05f) {
        co_await Engine::WaitForEndOfFrame{};
        if (!_currentItemTransform || !_targetDropPos) break;
        _currentItemTransform->set_localPosition(Engine::Vector3::MoveTowards(_currentItemTransform->localPosition(),
                                                                              _targetDropPos->localPosition(),
                                                                              _speed * Engine::Time::deltaTime()));
    }
    _isPlayAnim = false;
    Throw();
    Exit();
}

void ThrowItemActionController::Throw() {
    // A reference of its own, so the item outlives any change of _item while the inventory deletes
    // it.
    std::shared_ptr<Item::Item> item = _item;
    ItemRoot().Inventory()->DeleteCurrentItem();
    Item::ItemTag* tag = WorldCopyOf(*item);
    Engine::Transform* t = tag->transform();
    // A hit within _distanceCheckCollision along the item's forward axis selects the drop force,
    // 10 instead of 700 by default.
    bool blocked = Engine::Physics::Raycast(t->position(), t->forward(), _distanceCheckCollision,
                                            Engine::Physics::DefaultRaycastLayers);
    int force = blocked ? _addDropForce : _addThrowForce;
    // Up is a fifth of forward, about 11 degrees, along the item's own axes. Normalising keeps the
    // push at the chosen force: 700 splits into about 686 forward and 137 up.
    Engine::Vector3 direction = (t->forward() + t->up() * 0.2f).normalized();
    if (tag->Rigidbody) tag->Rigidbody->AddForce(direction * static_cast<float>(force));
    std::vector<Engine::Collider*> targets;
    if (::Character::Bot* bot = BotStatus::Bot())
        if (Engine::Collider* c = bot->Collider()) targets.push_back(c);
    if (GameManager* manager = GameManager::Instance())
        if (Amble::Player* player = manager->Player.get())
            if (auto* cc = player->GetComponent<Engine::CharacterController>()) targets.push_back(cc);
    CollisionItem* collision = tag->GetComponent<CollisionItem>();
    // Added just when missing, so a repeated throw reuses the component instead of stacking
    // another.
    if (!collision) collision = tag->gameObject()->AddComponent<CollisionItem>();
    collision->Init(5.0f, targets);
}

}  // namespace GameCore::ItemSystemControllers
