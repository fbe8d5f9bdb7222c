#pragma once
// The sound lists of the sound configuration; a sound id is looked up in its category's list.

namespace GameCore {

enum class SoundCategory { Player = 0, Bot = 1, Environment = 2, Interactive = 3, Ambient = 4, Menu = 5, Music = 6, Tutorial = 7 };

}  // namespace GameCore
