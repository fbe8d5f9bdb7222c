/*
 * Polls three keys in Update and raises the matching tutorial event, using texts that are set as
 * fields on the component.
 */
#include "UI/InGame/DialogDebugKeys.h"

#include "GameCore/Tools/LexiLoc.h"
#include "Tutorial/TutorialEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/input/Input.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(DialogDebugKeys, "GameCore.UI.InGame.DialogDebugKeys").Base("Engine.Behaviour");

void DialogDebugKeys::Fields(Engine::FieldVisitor& f) {
    f("dialogId", dialogId);
    f("hintTerm", hintTerm);
    f("hintHeaderTerm", hintHeaderTerm);
}

void DialogDebugKeys::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    using Tutorial::TutorialEvent;
    // The three tests are independent and run in this order, so with F5 and F7 in one frame the
    // close is raised after the start.
    if (Input::GetKeyDown(KeyCode::F5)) TutorialEvent::OnPlayerStartDialog.Invoke(dialogId);
    // The terms are looked up at the key press, so what is sent is the localised text, not the
    // term.
    if (Input::GetKeyDown(KeyCode::F6)) TutorialEvent::OnShowHints.Invoke(LexiLoc::Get(hintTerm), LexiLoc::Get(hintHeaderTerm));
    if (Input::GetKeyDown(KeyCode::F7)) TutorialEvent::CloseHintAndDialog.Invoke();
}

}  // namespace GameCore::UI::InGame
