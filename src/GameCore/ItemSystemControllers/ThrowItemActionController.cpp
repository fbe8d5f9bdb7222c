#include "GameCore/ItemSystemControllers/ThrowItemActionController.h"

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/CollisionItem.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(ThrowItemActionController, "GameCore.ItemSystemControllers.ThrowItemActionController")
    .Base("Engine.Behaviour");

void ThrowItemActionController::Fields(Engine::FieldVisitor& f) {
    f("_addThrowForce", _addThrowForce);
    f("_addDropForce", _addDropForce);
    f("_distanceCheckCollision", _distanceCheckCollision);
    f("_iconType", _iconType);
    f("_currentItemTransform", _currentItemTransform);
    f("_targetDropPos", _targetDropPos);
    f("_defaultPosition", _defaultPosition);
    f("_speed", _speed);
}

void ThrowItemActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    if (item) _itemConfig = &RowOf(*item);
}

void ThrowItemActionController::Apply() {
    if (_isPlayAnim || !_item) return;
    StartRoutine(ThrowRoutine());
}

Engine::Routine ThrowItemActionController::ThrowRoutine() {
    _isPlayAnim = true;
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
    std::shared_ptr<Item::Item> item = _item;
    ItemRoot().Inventory()->DeleteCurrentItem();
    Item::ItemTag* tag = WorldCopyOf(*item);
    Engine::Transform* t = tag->transform();
    bool blocked = Engine::Physics::Raycast(t->position(), t->forward(), _distanceCheckCollision,
                                            Engine::Physics::DefaultRaycastLayers);
    int force = blocked ? _addDropForce : _addThrowForce;
    Engine::Vector3 direction = (t->forward() + t->up() * 0.2f).normalized();
    if (tag->Rigidbody) tag->Rigidbody->AddForce(direction * static_cast<float>(force));
    std::vector<Engine::Collider*> targets;
    if (::Character::Bot* bot = BotStatus::Bot())
        if (Engine::Collider* c = bot->Collider()) targets.push_back(c);
    if (GameManager* manager = GameManager::Instance())
        if (Amble::Player* player = manager->Player.get())
            if (auto* cc = player->GetComponent<Engine::CharacterController>()) targets.push_back(cc);
    CollisionItem* collision = tag->GetComponent<CollisionItem>();
    if (!collision) collision = tag->gameObject()->AddComponent<CollisionItem>();
    collision->Init(5.0f, targets);
}

void ThrowItemActionController::Exit() {
    if (_currentItemTransform && _defaultPosition)
        _currentItemTransform->set_localPosition(_defaultPosition->localPosition());
}

}  // namespace GameCore::ItemSystemControllers
