/*
 * Maps a tween entry to and from its authored form, with the same visitor calls serving both
 * reading and writing. Colours take a detour through an int list so that their channels can be
 * checked.
 */
#include "LumoTweens/TweenData.h"

#include <vector>

#include "engine/core/EngineFields.h"

namespace Lumo {

namespace {
// A colour of four 8-bit channels is authored as [r, g, b, a], each 0 to 255.
void VisitColor32(Engine::FieldVisitor& f, const char* name, Engine::Color32& c) {
    // Ints hold the channels because a uint8_t could not show an authored 256 or -1 as out of
    // range.
    std::vector<int> channels{c.r, c.g, c.b, c.a};
    f(name, channels);
    if (!f.IsReading()) return;
    if (channels.size() != 4) {
        f.Error(name, "a colour needs four channels [r, g, b, a]");
        return;
    }
    // All four are checked before the colour is assigned, so a bad list leaves it unchanged.
    for (int v : channels)
        if (v < 0 || v > 255) {
            f.Error(name, "a colour channel must be 0 to 255");
            return;
        }
    c = Engine::Color32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                        static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}
}  // namespace

void TweenData::OverrideData::Fields(Engine::FieldVisitor& f) {
    f("target", target);
    f("curve", curve);
    f("leftEdge", leftEdge);
    f("rightEdge", rightEdge);
}

void TweenData::Fields(Engine::FieldVisitor& f) {
    f("type", type);
    // An enum can hold a number that names no enumerator, hence the range check after reading.
    if (f.IsReading() && (static_cast<int>(type) < 0 || static_cast<int>(type) >= LumoTweener::kTypeCount))
        f.Error("type", "no such tween kind");
    f("tag", tag);
    f("fromVector3", fromVector3);
    f("toVector3", toVector3);
    VisitColor32(f, "fromColor", fromColor);
    VisitColor32(f, "toColor", toColor);
    f("fromFloat", fromFloat);
    f("toFloat", toFloat);
    f("Override", Override);
    f("overrideData", overrideData);
}

}  // namespace Lumo
