#include "GameCore/Bot/FSM/WanderOnRoom.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<WanderOnRoom>("FMS.WanderOnRoom");

}  // namespace FMS
