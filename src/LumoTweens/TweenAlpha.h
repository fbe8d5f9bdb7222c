#pragma once
#include "LumoTweens/ITween.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Lumo {

// The alpha of the target's UI group, or else of its UI graphic's colour; clamped to the entry's
// ends. Both are looked for on the first apply only; without either the entry is skipped with a
// warning.
class TweenAlpha final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::MaskableGraphic> maskableGraphic;
    bool isInited = false;
};

}  // namespace Lumo
