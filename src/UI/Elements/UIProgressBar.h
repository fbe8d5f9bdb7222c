#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace GameCore::UI {

// A bar whose value is the fill amount of its foreground image (0 without one). The
// foreground is drawn as a filled image (its fill method and origin as authored).
class UIProgressBar : public Engine::Behaviour {
public:
    void Awake() override;
    float Value() const;
    void set_Value(float value);
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Image> _foreground;
};

}  // namespace GameCore::UI
