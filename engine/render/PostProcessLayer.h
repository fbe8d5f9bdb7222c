#pragma once
// The camera's post-processing switch. Effects are not drawn; the game only turns it off and on.
#include "engine/core/Component.h"

namespace Engine {

class PostProcessLayer : public Behaviour {};

}  // namespace Engine
