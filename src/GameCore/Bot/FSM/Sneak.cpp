#include "GameCore/Bot/FSM/Sneak.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Sneak>("FMS.Sneak");

}  // namespace FMS
