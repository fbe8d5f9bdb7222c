/*
 * Registers the patrol marker type and stores its radius under "_radius"; PointsContainer does the
 * sampling inside the disc.
 */
#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Character {

ENGINE_REGISTER(PatrulePoint, "Character.PatrulePoint").Base("Engine.Behaviour");

void PatrulePoint::Fields(Engine::FieldVisitor& f) { f("_radius", _radius); }

}  // namespace Character
