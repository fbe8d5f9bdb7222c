#pragma once
#include "LumoTweens/ITween.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Lumo {

// The UI graphic's colour, per 8-bit channel, clamped to the entry's ends. A missing graphic is
// looked for again on every apply; without one the entry is skipped with a warning.
class TweenColor final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;

private:
    Engine::Ref<Engine::Graphic> graphic;
};

}  // namespace Lumo
