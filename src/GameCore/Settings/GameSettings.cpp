/*
 * Holds sensitivity, quality and language settings, backed by SaveManager. The first access
 * through Get creates the shared state, loads the sensitivity and applies the language; quality
 * waits for ApplyStartQuality. Later changes are saved at once, and listeners learn of them
 * through the sensitivity cell or the quality event.
 */
#include "GameCore/Settings/GameSettings.h"

#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/User/SaveManager.h"
#include "engine/app/Application.h"
#include "engine/render/QualitySettings.h"

namespace GameCore {

struct GameSettings::State {
    Tidepool::Cell<float> sensitivity;
    GameEvent<QualityType> onQualityUpdate;
    QualityType selected = QualityType::Middle;
};

std::unique_ptr<GameSettings::State>& GameSettings::Storage() {
    static std::unique_ptr<State> state;
    return state;
}

GameSettings::State& GameSettings::Get() {
    std::unique_ptr<State>& state = Storage();
    if (!state) {
        // The state is stored before anything is loaded, so a nested call to Get during loading
        // finds it instead of creating another.
        state = std::make_unique<State>();
        state->sensitivity.set_value(SaveManager::GetFloat(SENSITIVITY_KEY, DefaultSensitivity));
        ApplyStartLanguage();
    }
    return *state;
}

// The next access loads everything again. References obtained earlier from Sensitivity or
// OnQualityUpdate are invalid after this.
void GameSettings::Reset() { Storage().reset(); }

Tidepool::Cell<float>& GameSettings::Sensitivity() { return Get().sensitivity; }

GameEvent<GameSettings::QualityType>& GameSettings::OnQualityUpdate() { return Get().onQualityUpdate; }

GameSettings::QualityType GameSettings::selectedQualityType() { return Get().selected; }

const char* GameSettings::QualityName(QualityType type) {
    switch (type) {
        case QualityType::Middle: return "Middle";
        case QualityType::High: return "High";
    }
    return "Middle";
}

std::string GameSettings::GetQualityName() {
    return LexiLoc::Get(std::string("Quality.") + QualityName(selectedQualityType()));
}

void GameSettings::UpdateSensitivity(float value) {
    State& s = Get();
    SaveManager::SetFloat(SENSITIVITY_KEY, value);
    // Reads the value back, so the cell holds what SaveManager returns for the key.
    s.sensitivity.set_value(SaveManager::GetFloat(SENSITIVITY_KEY, DefaultSensitivity));
}

void GameSettings::ApplyStartQuality() {
    Get();
    const std::string stored = SaveManager::GetString(QUALITY_KEY, QualityName(QualityType::Middle));
    // Any stored text other than "High" counts as Middle. As a new state already starts at Middle,
    // that case returns early from UpdateQuality without saving or raising the event.
    UpdateQuality(stored == QualityName(QualityType::High) ? QualityType::High : QualityType::Middle);
}

void GameSettings::UpdateQuality(QualityType type) {
    State& s = Get();
    if (type == s.selected) return;
    Engine::QualitySettings::set_antiAliasing(type == QualityType::High ? 2 : 0);
    SaveManager::SetString(QUALITY_KEY, QualityName(type));
    s.selected = type;
    // Raised last, so handlers that read the selected or saved quality get the new one.
    s.onQualityUpdate.Invoke(type);
}

void GameSettings::UpQuality() {
    if (selectedQualityType() == QualityType::Middle) UpdateQuality(QualityType::High);
}

void GameSettings::DownQuality() {
    if (selectedQualityType() == QualityType::High) UpdateQuality(QualityType::Middle);
}

void GameSettings::ApplyStartLanguage() {
    const std::string stored = SaveManager::GetString(LANGUAGE_KEY, "");
    // A saved language wins over the system's. Otherwise one is picked from the system language
    // and saved, so later starts keep it even if the system language changes.
    if (!stored.empty()) {
        LexiLoc::SetLanguage(stored);
        return;
    }
    const std::string system = Engine::Application::systemLanguage();
    const bool russianSpeaking = system == "Belarusian" || system == "Russian" || system == "Ukrainian";
    const std::string language = russianSpeaking ? "Русский" : "English";
    LexiLoc::SetLanguage(language);
    SaveManager::SetString(LANGUAGE_KEY, language);
}

}  // namespace GameCore
