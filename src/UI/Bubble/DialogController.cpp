/*
 * Connects the tutorial's events to the hint and dialog helpers. Awake publishes Instance, closes
 * both helpers and subscribes the stored callbacks, which OnDestroy removes again. StartDialog
 * looks an id up in Config and hands the entry to the dialog helper, while the hint and close
 * methods pass straight on. A helper that is not set turns its calls into no-ops.
 */
#include "UI/Bubble/DialogController.h"

#include <stdexcept>

#include "Tutorial/TutorialEvent.h"
#include "UI/Bubble/DialogHelper.h"
#include "UI/Bubble/HintHelper.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(DialogController, "DialogController").Base("Engine.Behaviour");

using Tutorial::TutorialEvent;

void DialogController::Fields(Engine::FieldVisitor& f) {
    f("Config", Config);
    f("hintHelper", hintHelper);
    f("dialogHelper", dialogHelper);
    f("VentSoundTransform", VentSoundTransform);
}

void DialogController::Awake() {
    Instance = this;
    // Both helpers are closed before any event is subscribed, so nothing that an event opens is
    // closed again here.
    if (hintHelper) hintHelper->Close();
    if (dialogHelper) {
        dialogHelper->Close();
        dialogHelper->StopSound();
    }
    TutorialEvent::OnPlayerStartDialog.Subscribe(onStartDialog_);
    TutorialEvent::OnShowHint.Subscribe(onShowHint_);
    TutorialEvent::OnShowHints.Subscribe(onShowHints_);
    TutorialEvent::CloseHintAndDialog.Subscribe(onCloseAll_);
    TutorialEvent::CloseHint.Subscribe(onCloseHint_);
}

void DialogController::OnDestroy() {
    // The events are static and can outlive this component; a callback left behind would refer to
    // a destroyed object.
    TutorialEvent::OnPlayerStartDialog.UnSubscribe(onStartDialog_);
    TutorialEvent::OnShowHint.UnSubscribe(onShowHint_);
    TutorialEvent::OnShowHints.UnSubscribe(onShowHints_);
    TutorialEvent::CloseHintAndDialog.UnSubscribe(onCloseAll_);
    TutorialEvent::CloseHint.UnSubscribe(onCloseHint_);
}

void DialogController::StartDialog(const std::string& id) {
    if (Config)
        for (const auto& dialog : Config->Dialogs)
            if (dialog.Id == id) {
                // A known id returns quietly even without a dialogHelper. If two entries share an
                // id, the first one is used.
                if (dialogHelper) dialogHelper->StartDialog(dialog);
                return;
            }
    // Also reached for every id when Config is not set.
    throw std::invalid_argument(kUnknownDialog);
}

// A raised event's callbacks get no exception guard: an unknown id from the tutorial is logged
// here and nothing opens.
void DialogController::OnStartDialog(std::string id) {
    try {
        StartDialog(id);
    } catch (const std::invalid_argument& e) {
        // Only invalid_argument is handled; any other exception from StartDialog passes on to
        // whoever raised the event.
        Engine::Debug::LogError(e.what());
    }
}

void DialogController::DisplayHint(const std::string& text) { DisplayHint(text, ""); }

void DialogController::DisplayHint(const std::string& text, const std::string& header) {
    if (hintHelper) hintHelper->ShowHint(text, header);
}

void DialogController::CloseHint() {
    if (hintHelper) hintHelper->DisableHint();
}

void DialogController::CloseAll() {
    CloseHint();
    if (dialogHelper) dialogHelper->ForceEndDialog();
}
