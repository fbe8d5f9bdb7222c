#pragma once
// The player's own settings, kept in the platform store: look sensitivity, graphics quality
// (which sets the anti-aliasing level) and interface language. Loaded on first use: the
// stored sensitivity, then the start language (chosen from the system language on the first
// launch and stored).
#include <memory>
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "Tidepool/Cell.h"

namespace GameCore {

class GameSettings {
public:
    GameSettings() = delete;

    enum class QualityType { Middle = 0, High = 1 };

    static constexpr const char* SENSITIVITY_KEY = "Sensitivity";
    static constexpr const char* QUALITY_KEY = "Quality";
    static constexpr const char* LANGUAGE_KEY = "Language";
    static constexpr float DefaultSensitivity = 0.27f;

    // The current look sensitivity.
    static Tidepool::Cell<float>& Sensitivity();
    // Raised after the quality changed.
    static GameEvent<QualityType>& OnQualityUpdate();
    static QualityType selectedQualityType();

    // The localised name of the selected quality (terms "Quality.Middle", "Quality.High").
    static std::string GetQualityName();
    static const char* QualityName(QualityType type);

    // Stores the value, then the cell takes the value read back from the store.
    static void UpdateSensitivity(float value);
    // Applies the stored quality; a name that is no quality counts as Middle.
    static void ApplyStartQuality();
    static void UpdateQuality(QualityType type);
    static void UpQuality();
    static void DownQuality();
    // The stored language, or on the first launch the system's: "Русский" for Belarusian,
    // Russian and Ukrainian systems, else "English" (then stored).
    static void ApplyStartLanguage();

    // Forgets everything loaded, as a new run would: the next use loads from the store again.
    static void Reset();

private:
    struct State;
    static State& Get();
    static std::unique_ptr<State>& Storage();
};

}  // namespace GameCore
