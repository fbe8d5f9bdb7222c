/*
 * Compares one random draw with a threshold: 3 of 10 wins on 0, 1 and 2.
 */
#include "GameCore/Tools/Dice.h"

#include "engine/core/Random.h"

namespace GameCore {

bool Dice::ThrowBool(int winRange, int faces) {
    int draw = faces <= 0 ? 0 : Engine::Random::Range(0, faces);
    return draw < winRange;
}

}  // namespace GameCore
