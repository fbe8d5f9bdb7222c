/*
 * Lists the advertisement kinds, with explicit values so reordering changes none.
 */
#pragma once

namespace GameCore::Common {

enum class AdType { Rewarded = 0, Interstitial = 1, Banner = 2, OpenApp = 3 };

}  // namespace GameCore::Common
