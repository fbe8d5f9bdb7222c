#pragma once
// The older caught screen of the state PlayerCaught, as scenes and callers name it; it has no
// behaviour.
#include "UI/Core/UISimpleElement.h"

namespace GameCore::UI {

class UICaughtScreen : public Core::UISimpleElement {};

}  // namespace GameCore::UI
