#include "GameCore/Bot/FSM/Attacked.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Attacked>("FMS.Attacked");

}  // namespace FMS
