#include "GameCore/Bot/FSM/Pursuit.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Pursuit>("FMS.Pursuit");

}  // namespace FMS
