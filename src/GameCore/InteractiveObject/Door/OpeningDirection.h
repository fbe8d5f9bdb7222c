#pragma once

namespace GameCore::InteractiveObject::Door {

// Which way a door swings: All away from the opener, Out and In always the same way.
enum class OpeningDirection { All = 0, Out = 1, In = 2 };

}  // namespace GameCore::InteractiveObject::Door
