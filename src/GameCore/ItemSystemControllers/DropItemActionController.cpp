#include "GameCore/ItemSystemControllers/DropItemActionController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(DropItemActionController, "GameCore.ItemSystemControllers.DropItemActionController")
    .Base("Engine.Behaviour");

void DropItemActionController::Fields(Engine::FieldVisitor& f) {
    f("_addThrowForce", _addThrowForce);
    f("_addDropForce", _addDropForce);
    f("_distanceCheckCollision", _distanceCheckCollision);
    f("_iconType", _iconType);
    f("_currentItemTransform", _currentItemTransform);
    f("_targetDropPos", _targetDropPos);
    f("_defaultPosition", _defaultPosition);
    f("_speed", _speed);
}

void DropItemActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    if (item) _itemConfig = &RowOf(*item);
}

void DropItemActionController::Apply() {
    if (_isPlayAnim || !_item) return;
    StartRoutine(DropRoutine());
}

Engine::Routine DropItemActionController::DropRoutine() {
    _itemTag.Reset(WorldCopyOf(*_item));
    _isPlayAnim = true;
    while (_currentItemTransform && _targetDropPos &&
           Engine::Vector3::Distance(_currentItemTransform->position(), _targetDropPos->position()) > 0.4f) {
        co_await Engine::WaitForEndOfFrame{};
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
    if (Engine::Camera* cam = Engine::Camera::main())
        blocked = Engine::Physics::Raycast(cam->transform()->position(), cam->transform()->forward(),
                                           _distanceCheckCollision, Engine::Physics::DefaultRaycastLayers);
    int force = blocked ? _addDropForce : _addThrowForce;
    Item::ItemTag* tag = _itemTag.get();
    ItemRoot().Inventory()->DeleteCurrentItem();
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
    if (_currentItemTransform && _defaultPosition)
        _currentItemTransform->set_localPosition(_defaultPosition->localPosition());
}

}  // namespace GameCore::ItemSystemControllers
