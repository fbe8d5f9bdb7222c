/*
 * Wraps each loader in a function over raw bytes and lists these by name in a table. The scene and
 * record targets share one long-lived harness, so they clear the log before each input. The CSV,
 * JSON and reply targets do without it. A refused input is a normal outcome, and its error text is
 * ignored.
 */
#include "FuzzTargets.h"

#include "FuzzReplyReaders.h"

#include <memory>
#include <string_view>

#include "Data/BuffsConfig.h"
#include "Data/BuildConfig.h"
#include "Data/DialogsConfig.h"
#include "Data/ExpTable.h"
#include "Data/QuestRelationshipsConfig.h"
#include "Data/QuestsConfig.h"
#include "Data/ShopConfig.h"
#include "Data/StartUserConfig.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "engine/core/Debug.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonUtility.h"
#include "engine/input/InputSettings.h"
#include "engine/localization/CsvReader.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/testing/EngineHarness.h"

namespace Fuzz {

namespace {

// The explicit size keeps zero bytes and needs no terminator.
std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// One runtime for the whole run: building it per input would dwarf the loader's own work.
Engine::Testing::EngineHarness& Harness() {
    // Created on first use and never deleted, so its destructor does not run at exit among other
    // statics being torn down.
    static auto* harness = new Engine::Testing::EngineHarness();
    return *harness;
}

template <class T>
void ReadInto(const std::string& text) {
    T record;
    std::string error;
    // OnLoaded runs only on a record that was read successfully; each call starts from a fresh
    // one.
    if (Harness().loader().ReadRecordFromText(text, "fuzz.json", record, error)) record.OnLoaded();
}

}  // namespace

void SceneLoader(const uint8_t* data, size_t size) {
    auto& h = Harness();
    // Resets the shared harness, so a build list set earlier does not affect this input.
    h.SetBuildList({});
    Engine::Debug::Clear();
    try {
        h.LoadSceneJson(Text(data, size), "fuzz.json");
    } catch (const Engine::LoadError&) {
    }
}

void Records(const uint8_t* data, size_t size) {
    // Called for its effect: the runtime is up before the log is cleared and the records are read.
    Harness();
    Engine::Debug::Clear();
    std::string text = Text(data, size);
    // The same text goes into all ten record types, so one input exercises every schema.
    ReadInto<GameCore::Data::BuffsConfig>(text);
    ReadInto<GameCore::Data::BuildConfig>(text);
    ReadInto<GameCore::Data::DialogsConfig>(text);
    ReadInto<GameCore::Data::ExpTable>(text);
    ReadInto<GameCore::Data::QuestRelationshipsConfig>(text);
    ReadInto<GameCore::Data::QuestsConfig>(text);
    ReadInto<GameCore::Data::ShopConfig>(text);
    ReadInto<GameCore::Data::StartUserConfig>(text);
    ReadInto<GameCore::SoundsConfig>(text);
    ReadInto<GameCore::DifficultyConfig>(text);
}

void CsvTable(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The reader is run by itself first, so it is exercised whatever the table load below returns.
    auto result = Engine::CsvReader::Parse(text, "fuzz.csv");
    (void)result;
    Engine::LocalizationManager loc;
    if (loc.LoadTableFromString(text, "fuzz.csv")) {
        // Each name is copied, so it stays valid while the language is being switched.
        for (std::string language : loc.Languages()) loc.SetCurrentLanguage(language);
    }
}

void JsonHelpers(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto doc = Engine::Json::Parse(text, &error)) {
        std::string compact = doc->Dump();
        std::string pretty = doc->Dump(true);
        // The writer's output goes back through the parser as a further input; the two documents
        // are not compared.
        auto again = Engine::Json::Parse(compact, &error);
        (void)again;
        (void)pretty;
    }
    (void)Engine::JsonUtility::IsJsonObject(text);
    Engine::InputSettings settings;
    if (Engine::JsonUtility::FromJson(text, settings, &error)) (void)Engine::JsonUtility::ToJson(settings);
}

void Replies(const uint8_t* data, size_t size) { (void)FuzzReplyReaders(data, size); }

const std::vector<Entry>& Targets() {
    // Built on the first call, so callers do not depend on static initialisation order and may
    // keep the reference.
    static const std::vector<Entry> targets = {
        {"scene", &SceneLoader},
        {"records", &Records},
        {"csv", &CsvTable},
        {"json", &JsonHelpers},
        {"replies", &Replies},
    };
    return targets;
}

}  // namespace Fuzz
