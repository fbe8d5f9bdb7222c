#pragma once
// The short message line of a match: a text shown for 1.5 s; a new message cuts the old one
// short and stays its own full time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Text;
}

namespace GameCore::UI::InGame {

class MessageController : public Engine::Behaviour {
public:
    float _timeShowDescription = 1.5f;
    Engine::Ref<Engine::Text> _shortDescriptionVisualItem;
    // The last created controller; reads none once it is destroyed.
    static inline Engine::Ref<MessageController> Inst;

    // Nothing without a live controller.
    static void ShowShortDescription(const std::string& message);

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;

private:
    Engine::Routine Show(std::string message);
};

}  // namespace GameCore::UI::InGame
