/*
 * Blends two 8-bit colours channel by channel and hands the result to the target's UI graphic,
 * warning when there is none.
 */
#include "LumoTweens/TweenColor.h"

#include <cstdint>

#include "LumoTweens/TweenData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Lumo {

namespace {
// The channel between the two ends, cut to a whole channel value.
uint8_t Channel(uint8_t from, uint8_t to, float t) {
    // The cast drops the fraction instead of rounding: from 0 to 255 at t = 0.5 gives 127.5,
    // stored as 127.
    return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}
}  // namespace

void TweenColor::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    if (!graphic) graphic = target->gameObject()->GetComponent<Engine::Graphic>();
    auto* g = graphic.get();
    if (!g) {
        Engine::Debug::LogWarning("LumoTweener: '" + target->gameObject()->name() +
                                  "' has no UI graphic for its colour tween");
        return;
    }
    // Clamping comes before the channel maths because a float outside 0 to 255 has no defined
    // conversion to uint8_t.
    float t = Engine::Mathf::Clamp01(value);
    const auto& a = data.fromColor;
    const auto& b = data.toColor;
    Engine::Color32 c{Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
    g->set_color(static_cast<Engine::Color>(c));
}

}  // namespace Lumo
