/*
 * Measures a path afresh on each call.
 */
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

float NavMeshPath::Length() const {
    float sum = 0.0f;
    // Starting at 1, empty or single-corner paths give 0.
    for (size_t i = 1; i < corners_.size(); ++i) sum += Vector3::Distance(corners_[i - 1], corners_[i]);
    return sum;
}

}  // namespace Engine
