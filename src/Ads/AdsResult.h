/*
 * Names the outcomes reported for an ad: finished, skipped or failed.
 */
#pragma once

namespace GameCore::Common {

enum class AdsResult { Finished = 0, Skipped = 1, Failed = 2 };

}  // namespace GameCore::Common
