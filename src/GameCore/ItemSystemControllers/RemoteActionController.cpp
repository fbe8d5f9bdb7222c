/*
 * Connects the held item to its RemoteController: taking a target finds the component on the
 * item's world copy and shows the antenna, Apply passes on a press, and Exit hides the antenna.
 */
#include "GameCore/ItemSystemControllers/RemoteActionController.h"

#include "GameCore/Item/ItemTag.h"
#include "GameCore/ItemSystemControllers/ControllerHelpers.h"
#include "GameCore/ItemSystemControllers/RemoteController.h"
#include "GameCore/ItemSystemControllers/ResponseAreaController.h"
#include "GameCore/Tools/Log.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(RemoteActionController, "GameCore.ItemSystemControllers.RemoteActionController")
    .Base("Engine.Behaviour");

void RemoteActionController::SetTarget(const std::shared_ptr<Item::Item>& item) {
    _item = item;
    if (!item) return;
    _itemConfig = &RowOf(*item);
    _itemTag.Reset(WorldCopyOf(*item));
    // Replaces the previous remote without hiding its antenna, so Exit must come before a change
    // of target. For an item without the component this is empty, and Apply and Exit do nothing.
    _remoteController.Reset(_itemTag->GetComponent<RemoteController>());
    if (_remoteController) _remoteController->ShowAntenna();
    Log::Write("worK");
}

void RemoteActionController::Apply() {
    // The areas act first, as the argument is evaluated before the call.
    if (_remoteController) _remoteController->OnTap(ResponseAreaController::Action());
}

void RemoteActionController::Exit() {
    if (_remoteController) _remoteController->HideAntenna();
}

}  // namespace GameCore::ItemSystemControllers
