/*
 * Registers the adapter base type and switches its whole game object, not just this component, on
 * or off.
 */
#include "UI/Adapter/Adapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::Adapter {

ENGINE_REGISTER(Adapter, "GameCore.UI.Adapter.Adapter").Base("Engine.Behaviour");

void Adapter::SetActiveUI(bool active) {
    if (gameObject()) gameObject()->SetActive(active);
}

}  // namespace GameCore::UI::Adapter
