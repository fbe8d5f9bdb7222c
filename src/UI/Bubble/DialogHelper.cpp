/*
 * Plays a dialog as a chain of timed lines. StartDialog keeps a copy of the dialog and starts its
 * first line; StartReplic sets the text, starts the voice and arms a timer whose finish calls
 * NextReplic, which starts the following line or ends the dialog. Update has to keep polling that
 * timer, or the chain stops at the current line.
 */
#include "UI/Bubble/DialogHelper.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "Tutorial/TutorialEvent.h"
#include "UI/Bubble/DialogController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(DialogHelper, "DialogHelper").Base("DialogReplic");

void DialogHelper::StartDialog(const GameCore::Data::DialogData& data) {
    gameObject()->SetActive(true);
    lastDialogData = data;
    // The line starts before Open because StartReplic reads IsOpen to decide whether the voice
    // must wait for the opening tween.
    if (!data.DialogInfos.empty()) StartReplic(data.DialogInfos.front());
    Open();
}

void DialogHelper::StartReplic(const GameCore::Data::DialogInfo& line) {
    lastReplic = line;
    if (DialogText)
        DialogText->set_text(GameCore::LexiLoc::Localized(kStrangerNameTerm) + " " + GameCore::LexiLoc::Localized(line.LocalizeId));
    StartRoutine(WaitUpdateImage(backgroundBlack.get()));

    float delay = 0;
    if (!IsOpen())
        if (Lumo::LumoTweener* tween = ReplicTween.get()) delay = tween->Duration() + tween->Delay();

    // Must come before PlaySound, which overwrites lastSoundId, the id by which the previous voice
    // is stopped.
    StopSound();
    std::shared_ptr<Engine::AudioClip> clip = GameCore::AudioManager::GetAudioClip(line.SoundId, GameCore::SoundCategory::Tutorial);
    PlaySound(line.SoundId, GameCore::SoundCategory::Tutorial, delay);

    // With an opening delay of 0.5 s and a 4 s clip the line lasts 0.5 + 4 * 1.15 = 5.1 s.
    float length = clip ? delay + clip->length() * kVoiceLengthFactor : kNoClipLineSeconds;
    timer = std::make_shared<GameCore::Timer>(length, false);
    timer->SetOnFinish(GameCore::Action<>(this, &DialogHelper::NextReplic));
}

void DialogHelper::NextReplic() {
    if (!lastReplic) return;
    const auto& lines = lastDialogData.DialogInfos;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The current line is found by its pair of ids, so that pair has to be unique within a
        // dialog.
        if (lines[i].SoundId != lastReplic->SoundId || lines[i].LocalizeId != lastReplic->LocalizeId) continue;
        if (i + 1 < lines.size()) {
            StartReplic(lines[i + 1]);
        } else {
            // Closed before the event, so a listener that starts a new dialog finds the bubble
            // closed and can open it.
            Close();
            Tutorial::TutorialEvent::OnEndDialog.Invoke();
        }
        return;
    }
}

void DialogHelper::PlaySound(const std::string& id, GameCore::SoundCategory category, float delay) {
    lastSoundId = id;
    GameCore::PlaySettings settings(id, category);
    settings.delay = delay;
    settings.DDDLevel = 1;
    if (DialogController* controller = DialogController::Instance.get()) settings.initiator = controller->VentSoundTransform.get();
    GameCore::AudioManager::Play(settings);
}

void DialogHelper::StopSound() {
    GameCore::AudioManager::Stop(GameCore::StopSettings(lastSoundId));
    lastSoundId.clear();
}

void DialogHelper::ForceEndDialog() {
    Close();
    StopSound();
    timer = std::make_shared<GameCore::Timer>();
    lastReplic.reset();
}

void DialogHelper::Update() {
    // The local copy keeps the polled timer alive while its finish handler replaces the member.
    std::shared_ptr<GameCore::Timer> polled = timer;
    polled->Update();
}
