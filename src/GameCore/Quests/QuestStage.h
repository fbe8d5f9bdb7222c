/*
 * Quest stages numbered in rising order, from START to COMPLETE.
 */
#pragma once

namespace GameCore {

enum class QuestStage { START = 0, ONE_HINT = 1, TWO_HINT = 2, COMPLETE = 3 };

}  // namespace GameCore
