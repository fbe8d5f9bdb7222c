#include "GameCore/Bot/FSM/Observation.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Observation>("FMS.Observation");

}  // namespace FMS
