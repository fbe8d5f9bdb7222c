/*
 * Toggles a held item between its carried pose and a close-up one. SetTarget picks the model and
 * the item's row, Apply flips _isLook through set_IsLook, which chooses the destination anchor,
 * model pose and camera ray distance, and LookRoutine moves things there frame by frame. The
 * routine rereads those destinations on each pass, so a press during the movement just turns it
 * round. Exit cuts the movement short and puts the anchor, flags and ray distance back.
 */
#include "GameCore/ItemSystemControllers/LookItemActionController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/ItemTemplateCollector.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "UI/InGame/UIHand.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(LookItemActionController, "GameCore.ItemSystemControllers.LookItemActionController")
    .Base("Engine.Behaviour");

void LookItemActionController::Fields(Engine::FieldVisitor& f) {
    f("_currentItemTransform", _currentItemTransform);
    f("_targetLookPos", _targetLookPos);
    f("_targetNonLookPos", _targetNonLookPos);
    f("_speed", _speed);
    f("_iconType", _iconType);
}

void LookItemActionController::Start() {
    if (GameManager* manager = GameManager::Instance()) _actionCamera.Reset(manager->ActionCamera.get());
    // Has to be read before the first look, since set_IsLook writes 0 to the camera and this copy
    // is what restores the distance.
    if (_actionCamera) _rayDistance = _actionCamera->RayDistance();
}

void LookItemActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    if (!item) {
        _itemTag.Reset();
        _itemConfig = nullptr;
        return;
    }
    Item::StartUp& root = ItemRoot();
    UIHand* hand = GameManager::Instance() ? GameManager::Instance()->PlayerHand.get() : nullptr;
    // An item type with a Hand template is posed through the hand's model; otherwise, or without a
    // hand, its world copy is posed.
    if (hand && root.ItemTemplateCollector() &&
        root.ItemTemplateCollector()->Conteins(item->Type(), Item::TemplateType::Hand))
        _itemTag.Reset(hand->GetHandItem(*item));
    else
        _itemTag.Reset(WorldCopyOf(*item));
    _itemConfig = &RowOf(*item);
}

bool LookItemActionController::CanApply() const { return _itemConfig && _itemConfig->ItemAbilities().CanLookingItem(); }

void LookItemActionController::Apply() {
    AudioManager::Play(PlaySettings("playerOnUsePaper", SoundCategory::Player));
    set_IsLook(!_isLook);
    // With a routine already running the flipped state is enough; a second one would move the same
    // anchor twice per frame.
    if (!_isPlayAnim) routine_ = StartRoutine(LookRoutine());
}

void LookItemActionController::set_IsLook(bool value) {
    if (value == _isLook) return;
    _isLook = value;
    if (value) {
        _currentTargetTransform = _targetLookPos;
        _targetItemRotation = Engine::Quaternion::identity;
        _targetItemPosition = Engine::Vector3::zero;
    } else {
        _currentTargetTransform = _targetNonLookPos;
        if (_itemConfig) {
            _targetItemRotation = _itemConfig->TransformHand().Rotation;
            _targetItemPosition = _itemConfig->TransformHand().Position;
        }
    }
    if (_actionCamera) _actionCamera->SetRayDistance(value ? 0.0f : _rayDistance);
}

Engine::Routine LookItemActionController::LookRoutine() {
    _isPlayAnim = true;
    while (_currentItemTransform && _currentTargetTransform &&
           Engine::Vector3::Distance(_currentItemTransform->localPosition(), _currentTargetTransform->localPosition()) >
               0.05f) {
        co_await Engine::WaitForEndOfFrame{};
        // Tested again because either transform can be destroyed during the wait.
        if (!_currentItemTransform || !_currentTargetTransform) break;
        // At speed 3 and a 0.02 s frame the anchor moves 0.06 units, never past the target; the
        // loop ends once 0.05 or less remains.
        _currentItemTransform->set_localPosition(Engine::Vector3::MoveTowards(_currentItemTransform->localPosition(),
                                                                              _currentTargetTransform->localPosition(),
                                                                              _speed * Engine::Time::deltaTime()));
        if (_itemTag) {
            // The speed itself is the blend share: the default 3 clamps to 1, so the model takes
            // its full pose on the first pass while the anchor is still travelling.
            float t = Engine::Mathf::Clamp01(_speed);
            Engine::Transform* model = _itemTag->transform();
            model->set_localRotation(Engine::Quaternion::Lerp(model->localRotation(), _targetItemRotation, t));
            model->set_localPosition(Engine::Vector3::Lerp(model->localPosition(), _targetItemPosition, t));
        }
    }
    _isPlayAnim = false;
}

void LookItemActionController::Exit() {
    if (_currentItemTransform && _targetNonLookPos)
        _currentItemTransform->set_localPosition(_targetNonLookPos->localPosition());
    StopAllRoutines();
    // A stopped routine never reaches its own reset of this flag, and left true it would keep
    // Apply from starting another.
    _isPlayAnim = false;
    _isLook = false;
    if (_actionCamera) _actionCamera->SetRayDistance(_rayDistance);
}

void LookItemActionController::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::K) && _itemTag && _targetLookPos)
        _targetLookPos->set_rotation(_itemTag->transform()->rotation());
}

}  // namespace GameCore::ItemSystemControllers
