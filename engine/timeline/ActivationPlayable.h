#pragma once
// The clip of an activation track. The track itself shows its object while any clip plays, so
// the clip has nothing of its own to do.
#include "engine/timeline/PlayableBehaviour.h"

namespace Engine {

class ActivationPlayable : public PlayableBehaviour {};

}  // namespace Engine
