/*
 * Chooses which adapter supplies the player's input and copies its vectors into InputManager each
 * frame. Awake publishes the instance and picks the device's adapter; SetAdapter and ResetAdapter
 * change it later, both through MakeCurrent, so that Prepare runs on every switch. Update pulls
 * look and movement, each under its own flag. Turning a flag off has to write a zero itself,
 * because Update then stops writing and the last vector would stay in InputManager.
 */
#include "UI/Adapter/AdaptersConfig.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "Tidepool/ReactiveUI.h"
#include "UI/Adapter/Adapter.h"
#include "UI/Adapter/ComputerAdapter.h"
#include "UI/Adapter/InputManager.h"
#include "UI/Core/UIManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace GameCore::UI::Adapter {

// Before the player's frame, so that it reads this frame's input.
ENGINE_REGISTER(AdaptersConfig, "GameCore.UI.Adapter.AdaptersConfig").Base("Engine.Behaviour").Order(-100);

void AdaptersConfig::Fields(Engine::FieldVisitor& f) {
    f("_canMove", _canMove);
    f("_canCameraRotate", _canCameraRotate);
    f("_androidAdapter", _androidAdapter);
    f("_computerAdapter", _computerAdapter);
    f("_hideAndSeekAdapter", _hideAndSeekAdapter);
}

void AdaptersConfig::Awake() {
    inst_.Reset(this);
    ResetAdapter();
}

void AdaptersConfig::set_CanMove(bool value) {
    _canMove = value;
    if (!value) InputManager::SetMovementInput(Engine::Vector3::zero);
}

void AdaptersConfig::set_CanCameraRotate(bool value) {
    _canCameraRotate = value;
    if (!value) InputManager::SetMouseInput(Engine::Vector2(0, 0));
}

void AdaptersConfig::set_ControlEnabled(bool value) {
    set_CanCameraRotate(value);
    set_CanMove(value);
}

void AdaptersConfig::MakeCurrent(Adapter* adapter) {
    _currentAdapter.Reset(adapter);
    adapter->Prepare();
}

void AdaptersConfig::SetAdapter(Adapters adapter) {
    Adapter* chosen = nullptr;
    switch (adapter) {
        case Adapters::Computer:
            chosen = _computerAdapter.get();
            break;
        case Adapters::Android:
            chosen = _androidAdapter.get();
            break;
        case Adapters::HideAndSeek:
            chosen = _hideAndSeekAdapter.get();
            break;
        default:
            break;
    }
    // Also reached for a value outside the enum. The current adapter is then prepared again, which
    // sets a HideAndSeekAdapter's yaw back to 0.
    if (!chosen) chosen = _currentAdapter.get();
    if (chosen) MakeCurrent(chosen);
}

void AdaptersConfig::ResetAdapter() {
    // With only the computer adapter assigned, touch is false even on a touch screen. With neither
    // assigned, device is null and the current adapter stays as it was.
    bool touch = _androidAdapter && (Engine::Input::touchSupported() || !_computerAdapter);
    Adapter* device = touch ? _androidAdapter.get() : _computerAdapter.get();
    Adapter* other = touch ? _computerAdapter.get() : _androidAdapter.get();
    if (GameManager* gm = GameManager::Instance())
        if (Amble::Player* player = gm->Player.get()) player->Controls().mouseLocked = !touch && device;
    if (device) device->SetActiveUI(true);
    // The hide-and-seek adapter is neither device nor other, so its object keeps its active state.
    if (other) other->SetActiveUI(false);
    if (device) MakeCurrent(device);
}

void AdaptersConfig::DisableAdapter() { Tidepool::ReactiveUI::SetActiveSafe(_currentAdapter, false); }

void AdaptersConfig::EnableAdapter() { Tidepool::ReactiveUI::SetActiveSafe(_currentAdapter, true); }

void AdaptersConfig::Update() {
    Adapter* adapter = _currentAdapter.get();
    // Keyboard and mouse: the cursor is the player's while a popup is open or the screen shows
    // no sticks.
    if (dynamic_cast<ComputerAdapter*>(adapter))
        if (GameManager* gm = GameManager::Instance())
            if (Amble::Player* player = gm->Player.get()) player->Controls().mouseLocked = !UIManager::CursorFree();
    // Stops the feed only: the cursor lock above is updated even for a hidden adapter.
    if (!adapter || !adapter->isActiveAndEnabled()) return;
    // The getter is not called while look is off, so HideAndSeekAdapter, which adds up its yaw
    // there, does not count turns that the player never made.
    if (_canCameraRotate) InputManager::SetMouseInput(adapter->GetRotateInput());
    if (_canMove) InputManager::SetMovementInput(adapter->GetMovementInput());
}

}  // namespace GameCore::UI::Adapter
