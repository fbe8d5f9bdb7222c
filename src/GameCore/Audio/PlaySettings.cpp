/*
 * Lists the request's settings for a field visitor; the quoted names are the keys of the authored
 * data, so renaming one breaks its link to existing data.
 */
#include "GameCore/Audio/PlaySettings.h"

#include "engine/core/EngineFields.h"

namespace GameCore {

void PlaySettings::Fields(Engine::FieldVisitor& f) {
    f("Id", Id);
    f("initiator", initiator);
    f("synchSame", synchSame);
    f("intervalSame", intervalSame);
    f("delay", delay);
    f("loop", loop);
    f("duration", duration);
    f("relVolume", relVolume);
    f("relPitch", relPitch);
    f("DDDLevel", DDDLevel);
    f("dontUseBasicRolloff", dontUseBasicRolloff);
    f("soundZone", soundZone);
    f("Category", Category);
}

}  // namespace GameCore
