/*
 * Checks its references in Awake, then in Start draws a random code and hands it out in two forms:
 * the digit list goes to the display, the string to the keypad. Both are filled in the same loop,
 * so they always agree.
 */
#include "GameCore/InteractiveObject/Button/DisplayCode/CodeGenerator.h"

#include <stdexcept>

#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveDisplay.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveKeybord.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

ENGINE_REGISTER(CodeGenerator, "GameCore.InteractiveObject.Button.DisplayCode.CodeGenerator").Base("Engine.Behaviour");

void CodeGenerator::Fields(Engine::FieldVisitor& f) {
    f("countChar", countChar);
    f("ResultCode", ResultCode);
    f("intCode", intCode);
    f("Display", Display);
    f("Castle", Castle);
    f("Codes", Codes);
}

void CodeGenerator::Awake() {
    // A generator that cannot show or deliver its code is an authoring fault: the load fails.
    if (!Castle) throw std::runtime_error("CodeGenerator '" + gameObject()->name() + "': no keypad (Castle)");
    // The display is optional; a transcription is required only when there is one.
    if (Display && (Codes.empty() || !Codes[0]))
        throw std::runtime_error("CodeGenerator '" + gameObject()->name() + "': no code transcription");
}

void CodeGenerator::Start() { GenerateCode(); }

void CodeGenerator::GenerateCode() {
    // Clearing drops values loaded through Fields and lets a repeated call replace the code
    // instead of lengthening it.
    ResultCode.clear();
    intCode.clear();
    for (int i = 0; i < countChar; ++i) {
        const int digit = Engine::Random::Range(0, 9);  // upper bound exclusive: never 9
        intCode.push_back(digit);
        // Each digit adds one character: 3, 0, 8, 1 gives "3081", from which the keypad takes its
        // limit of 4.
        ResultCode += std::to_string(digit);
    }
    if (Display && !Codes.empty() && Codes[0]) Display->UpdateValue(intCode, *Codes[0]);
    if (Castle) Castle->SetTargetCode(ResultCode);
}

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
