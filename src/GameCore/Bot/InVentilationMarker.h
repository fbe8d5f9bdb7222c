#pragma once
#include "engine/core/Component.h"

namespace Character {

// Present on the bot's object exactly while the bot is in a ventilation duct.
class InVentilationMarker : public Engine::Behaviour {};

}  // namespace Character
