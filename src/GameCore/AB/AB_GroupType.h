/*
 * Names the two A/B groups that ABTestGroup maps its stored text to.
 */
#pragma once

namespace GameCore {

enum class AB_GroupType { GROUP_A = 0, GROUP_B = 1 };

}  // namespace GameCore
