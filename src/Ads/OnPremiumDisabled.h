#pragma once
// On a screen's advertisement button: for a premium user it hides the button's object (or shows
// it, isDisableIt false), gives the button its green picture and centres its label.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace GameCore::Common {

class OnPremiumDisabled : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> buttonImage;  // optional
    std::shared_ptr<Engine::Sprite> greenButtonSprite;
    Engine::Vector2 centeringPosition;
    Engine::Ref<Engine::RectTransform> textPosition;  // optional
    bool isDisableIt = true;

    // Disable when the user is premium.
    void OnPremiumInit();
    void Disable();

    void OnEnable() override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::Common
