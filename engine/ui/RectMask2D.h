#pragma once
// Clips what lies under its object to its rectangle, for drawing and for raycasts; needs no
// graphic of its own.
#include "engine/core/Component.h"

namespace Engine {

class RectMask2D final : public Behaviour {};

}  // namespace Engine
