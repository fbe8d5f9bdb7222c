/*
 * Carries the held item to the drop point, takes it out of the inventory and pushes it away.
 * ReleaseRoutine moves the anchor frame by frame, then calls Drop for the removal and push, and
 * Exit to forget the item and reset the hand.
 */
#include "GameCore/ItemSystemControllers/DropItemActionController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(DropItemActionController, "GameCore.ItemSystemControllers.DropItemActionController")
    .Base("Engine.Behaviour");

Engine::Routine DropItemActionController::ReleaseRoutine() {
    _itemTag.Reset(WorldCopyOf(*_item));
    _isPlayAnim = true;
    // Stops within 0.4 units rather than at the exact point. From 1 unit away with steps of 0.25
    // the distance goes 0.75, 0.5, 0.25, and the loop ends after three frames.
    while (_currentItemTransform && _targetDropPos &&
           Engine::Vector3::Distance(_currentItemTransform->position(), _targetDropPos->position()) > 0.4f) {
        co_await Engine::WaitForEndOfFrame{};
        // Either object may have been destroyed during the wait. The drop still goes ahead after
        // the break.
        if (!_currentItemTransform || !_targetDropPos) break;
        float step = _speed * Engine::Time::deltaTime();
        _currentItemTransform->set_position(
            Engine::Vector3::MoveTowards(_currentItemTransform->position(), _targetDropPos->position(), step));
        if (_itemTag)
            _itemTag->transform()->set_localPosition(
                Engine::Vector3::MoveTowards(_itemTag->transform()->localPosition(), Engine::Vector3::zero, step));
    }
    _isPlayAnim = false;
    Drop();
    Exit();
}

void DropItemActionController::Drop() {
    bool blocked = false;
    // Without a main camera the way counts as clear and _addThrowForce is used.
    if (Engine::Camera* cam = Engine::Camera::main())
        blocked = Engine::Physics::Raycast(cam->transform()->position(), cam->transform()->forward(),
                                           _distanceCheckCollision, Engine::Physics::DefaultRaycastLayers);
    int force = blocked ? _addDropForce : _addThrowForce;
    Item::ItemTag* tag = _itemTag.get();
    ItemRoot().Inventory()->DeleteCurrentItem();
    // The push follows the removal because a pick-up makes the body kinematic, and a kinematic
    // body does not respond to forces.
    if (tag && tag->Rigidbody) {
        Engine::Vector3 forward = _targetDropPos ? _targetDropPos->forward() : tag->transform()->forward();
        tag->Rigidbody->AddForce(forward * static_cast<float>(force));
    }
    AudioManager::Play(PlaySettings("itemDrop", SoundCategory::Interactive));
}

void DropItemActionController::Exit() {
    _item.reset();
    _itemConfig = nullptr;
    _itemTag.Reset();
    ResetHand();
}

}  // namespace GameCore::ItemSystemControllers
