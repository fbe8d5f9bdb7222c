#pragma once
#include "LumoTweens/ITween.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumo {

// The UI rectangle's width (size delta x), clamped to the entry's ends. A missing rectangle is
// looked for again on every apply.
class TweenWidth final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;

private:
    Engine::Ref<Engine::RectTransform> rectFrame;
};

}  // namespace Lumo
