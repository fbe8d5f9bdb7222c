#include "UI/Adapter/TouchPad.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI {

ENGINE_REGISTER(TouchPad, "GameCore.UI.TouchPad").Base("Engine.Behaviour");

}  // namespace GameCore::UI
