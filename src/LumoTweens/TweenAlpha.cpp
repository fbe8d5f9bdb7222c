/*
 * Fades a UI object by writing one interpolated alpha, to the canvas group where there is one and
 * otherwise into the graphic's colour.
 */
#include "LumoTweens/TweenAlpha.h"

#include "LumoTweens/TweenData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Lumo {

void TweenAlpha::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    // The flag is set even when nothing was found, and the cached components are never looked up
    // again, so one instance has to stay with one target.
    if (!isInited) {
        canvasGroup = target->gameObject()->GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup) maskableGraphic = target->gameObject()->GetComponent<Engine::MaskableGraphic>();
        isInited = true;
    }
    float alpha = Engine::Mathf::Lerp(data.fromFloat, data.toFloat, value);
    if (auto* group = canvasGroup.get()) {
        group->set_alpha(alpha);
        return;
    }
    if (auto* g = maskableGraphic.get()) {
        // Colour is read back first so that red, green and blue keep their current values.
        Engine::Color c = g->color();
        c.a = alpha;
        g->set_color(c);
        return;
    }
    Engine::Debug::LogWarning("LumoTweener: '" + target->gameObject()->name() +
                              "' has neither a UI group nor a UI graphic for its alpha tween");
}

}  // namespace Lumo
