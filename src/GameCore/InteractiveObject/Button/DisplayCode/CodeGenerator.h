#pragma once
// Makes the match's keypad code at start (digits 0 to 8), shows it on a display and gives it to
// the keypad.
#include <memory>
#include <string>
#include <vector>

#include "GameCore/InteractiveObject/Button/DisplayCode/CodeTranscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

class InteractiveDisplay;
class InteractiveKeybord;

class CodeGenerator : public Engine::Behaviour {
public:
    int countChar = 4;
    std::string ResultCode;
    std::vector<int> intCode;
    Engine::Ref<InteractiveDisplay> Display;
    Engine::Ref<InteractiveKeybord> Castle;
    std::vector<std::shared_ptr<CodeTranscription>> Codes;  // only the first is used

    void GenerateCode();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
