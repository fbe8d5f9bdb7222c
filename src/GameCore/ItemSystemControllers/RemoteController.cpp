/*
 * Gives feedback for a press of the remote and holds its accepted state. OnTap receives the
 * outcome of the areas' action, so they have already reacted; it plays the press tweens, picks the
 * sound by whether an area was found, and refreshes the buttons and light from isAccepted.
 */
#include "GameCore/ItemSystemControllers/RemoteController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/ItemSystemControllers/ResponseArea.h"
#include "GameCore/Tools/LexiLoc.h"
#include "LumoTweens/LumoTweener.h"
#include "Statistic/GameMetrics.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(RemoteController, "GameCore.ItemSystemControllers.RemoteController").Base("Engine.Behaviour");

void RemoteController::Fields(Engine::FieldVisitor& f) {
    f("_goodSoundId", _goodSoundId);
    f("_badSoundId", _badSoundId);
    f("greenButton", greenButton);
    f("redButton", redButton);
    f("_errorMessage", _errorMessage);
    f("_buttonLight", _buttonLight);
    f("_antennaTween", _antennaTween);
}

void RemoteController::Awake() {
    for (auto* t : gameObject()->GetComponentsInChildren<Lumo::LumoTweener>(true)) _tweens.emplace_back(t);
    // Brings the authored buttons and light in line with isAccepted before the first press.
    ShowButtons();
}

void RemoteController::OnTap(ResponseArea* area) {
    for (auto& t : _tweens)
        if (t) t->Play(true, 0.0f);
    if (area) {
        AudioManager::Play(PlaySettings(_goodSoundId, SoundCategory::Interactive));
        // Any area gets the good sound, but just this name turns the remote green; a press in
        // another area leaves the colour as it was. Nothing here sets isAccepted back to false.
        if (area->name() == "DisableTrapArea") {
            isAccepted = true;
            Analytics::GameMetrics::SendGameItem("", "RemoteController");
        }
    } else {
        AudioManager::Play(PlaySettings(_badSoundId, SoundCategory::Interactive));
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_errorMessage));
    }
    ShowButtons();
}

void RemoteController::ShowButtons() {
    // One flag drives both buttons and the light, so they cannot disagree.
    if (redButton) redButton->SetActive(!isAccepted);
    if (greenButton) greenButton->SetActive(isAccepted);
    if (_buttonLight) _buttonLight->set_color(isAccepted ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
}

void RemoteController::ShowAntenna() {
    if (_antennaTween) _antennaTween->SetActive(true);
}
void RemoteController::HideAntenna() {
    if (_antennaTween) _antennaTween->SetActive(false);
}

}  // namespace GameCore::ItemSystemControllers
