/*
 * Registers the empty activation clip behaviour under the name "Activation".
 */
#include "engine/timeline/ActivationPlayable.h"

namespace Engine {

ENGINE_PLAYABLE(ActivationPlayable, "Activation");

}  // namespace Engine
