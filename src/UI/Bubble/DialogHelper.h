#pragma once
// The dialog bubble: shows a dialog line by line, each with the stranger's name and its text
// while the line's voice sounds from the ventilation; the next line follows when the voice (plus
// a pause) is over, and the last one closes the bubble and tells the tutorial.
#include <memory>
#include <optional>
#include <string>

#include "Data/DialogData.h"
#include "GameCore/Audio/SoundCategory.h"
#include "GameCore/Tools/Timer.h"
#include "UI/Bubble/DialogReplic.h"

class DialogHelper : public DialogReplic {
public:
    static constexpr const char* kStrangerNameTerm = "Tutorial3/Stranger.Name";
    static constexpr float kNoClipLineSeconds = 6.0f;
    static constexpr float kVoiceLengthFactor = 1.15f;

    std::string lastSoundId;
    GameCore::Data::DialogData lastDialogData;
    std::optional<GameCore::Data::DialogInfo> lastReplic;
    // Shared, as a line's finish starts the next line's timer from inside the old one's poll.
    std::shared_ptr<GameCore::Timer> timer = std::make_shared<GameCore::Timer>();

    void StartDialog(const GameCore::Data::DialogData& data);
    void StartReplic(const GameCore::Data::DialogInfo& line);
    void NextReplic();
    // Closes the bubble and silences it; the running line's timer goes too, so nothing of the
    // dialog follows.
    void ForceEndDialog();
    void PlaySound(const std::string& id, GameCore::SoundCategory category, float delay);
    void StopSound();

    void Update() override;
};
