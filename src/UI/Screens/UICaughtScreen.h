#pragma once
// The older caught screen of the state PlayerCaught: a try is paid with hearts or premium
// currency, or after a finished rewarded advertisement, and respawns the player; the end of its
// countdown uncovers the view and plays the Lose cut-scene instead.
// What exists now: the declaration; the behaviour comes with the end-of-life screens.
#include "UI/Core/UISimpleElement.h"

namespace GameCore::UI {

class UICaughtScreen : public Core::UISimpleElement {};

}  // namespace GameCore::UI
