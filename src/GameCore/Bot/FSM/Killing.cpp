#include "GameCore/Bot/FSM/Killing.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Killing>("FMS.Killing");

}  // namespace FMS
