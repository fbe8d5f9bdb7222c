/*
 * Keeps the chosen difficulty, looks up its rows and moves the unlock level forward after a win.
 * Awake publishes the rows in the static Config and claims instance_; static row lookups use the
 * published rows, while instance methods use their own config member. The merged quest and item
 * lists are built anew on each call.
 */
#include "GameCore/Difficulty/DifficultyController.h"

#include <stdexcept>

#include "GameCore/Events/GameEventManager.h"
#include "Statistic/Statistic.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

ENGINE_REGISTER(DifficultyController, "GameCore.DifficultyController")
    .Base("Engine.Behaviour")
    .Op("OpenAllDifficults", &DifficultyController::OpenAllDifficults);

void DifficultyController::Fields(Engine::FieldVisitor& f) {
    f("config", config);
    f("currentType", currentType);
}

void DifficultyController::Awake() {
    Config = config;  // the last created controller's rows, a copy that removes itself included
    if (instance_ && instance_.get() != this) {
        Destroy(this);
        return;
    }
    instance_.Reset(this);
    // Reached only past the duplicate check, so a controller that removes itself never subscribes.
    // subscribed_ records this, and OnDestroy unsubscribes only what was registered here.
    GameEventManager::onFinishGame.Subscribe(Action<bool>(this, &DifficultyController::OnFinishGame));
    subscribed_ = true;
}

void DifficultyController::OnDestroy() {
    if (subscribed_) GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &DifficultyController::OnFinishGame));
    subscribed_ = false;
}

DifficultyType DifficultyController::CurrentType() {
    auto* inst = Instance();
    return inst ? inst->currentType : DifficultyType::Easy;
}

void DifficultyController::ApplyDifficulty(DifficultyType type) {
    auto* inst = Instance();
    if (!inst) {
        Engine::Debug::LogError("DifficultyController.ApplyDifficulty(" + DifficultyTypeName(type) + "): no difficulty controller");
        return;
    }
    inst->currentType = type;
}

DifficultyConfig& DifficultyController::RequireConfig() {
    if (!Config) throw std::out_of_range("DifficultyController: no difficulty configuration");
    return *Config;
}

std::vector<DifficultyData>& DifficultyController::GetDifficultyData() {
    if (!config) throw std::out_of_range("DifficultyController: no difficulty configuration");
    return config->Config();
}

DifficultyData* DifficultyController::GetCurrentDifficultyData() {
    return config ? config->GetDataById(CurrentType()) : nullptr;
}

Difficulty DifficultyController::GetDataByType(DifficultyType type) {
    DifficultyData* row = RequireConfig().GetDataById(type);
    if (!row) throw std::out_of_range("DifficultyConfig: no " + DifficultyTypeName(type) + " row");
    // The copy still shares the quest table with the row, because questsConfig is a shared
    // pointer.
    return row->difficulty;
}

DifficultyType DifficultyController::LastOpenData() { return RequireConfig().LastOpenType(); }

void DifficultyController::OpenAllDifficults() {
    // Only the highest unlocked level is stored, so raising it to Hard covers those below.
    // Completion flags are not touched.
    if (config) config->set_LastOpenType(DifficultyType::Hard);
}

void DifficultyController::OnFinishGame(bool won) {
    if (!won || !config) return;
    DifficultyType current = CurrentType();
    DifficultyType last = config->LastOpenType();
    if (last != current) return;  // only a win at the highest unlocked difficulty unlocks
    Analytics::Statistic::SendAchivedLevel(current);
    // Asks for the level one above. After a win at the highest, 3, the value 4 falls back to the
    // row of LastOpenType, so the store below changes nothing but the completion flag is still
    // set.
    DifficultyData* next = config->GetDataByInt(static_cast<int>(last) + 1);
    // Null means the rows lack that difficulty; the method then ends before the unlock and the
    // completion flag, with the achieved level already sent.
    if (!next) {
        Engine::Debug::LogError("DifficultyConfig: no row after " + DifficultyTypeName(last));
        return;
    }
    config->set_LastOpenType(next->type);
    // The row of the difficulty just won carries the completion flag.
    if (DifficultyData* won_row = config->GetDataById(current)) won_row->set_isFinish(true);
    // A win on Hard opens nothing new, so it does not raise this flag.
    if (current != DifficultyType::Hard) Engine::PlayerPrefs::SetInt("NewOpenedDifficult", 1);
}

namespace {
// The rows' lists merged from d upward: d's own, then the new ones of Normal and Hard.
template <class T, class Rows>
std::vector<DifficultyWrapper<T>> Merge(DifficultyType d, Rows rowsOf,
                                        const std::function<bool(const DifficultyWrapper<T>&, const T&)>& match) {
    // The order decides the tags, because AddUnickItem drops whatever matches an entry already in
    // the list. For Easy, a quest found in Easy and Hard keeps the Easy tag, and one found only in
    // Normal and Hard is tagged Normal. Repeats inside a single row's list are kept.
    auto list = DifficultyController::AddDifficultyWrapper(rowsOf(d), d);
    if (d == DifficultyType::Ghost || d == DifficultyType::Easy)
        DifficultyController::AddUnickItem(list, rowsOf(DifficultyType::Normal), match, false, DifficultyType::Normal);
    // For Normal this is the only merge, and for Hard there is none, so the result is just its own
    // list.
    if (d != DifficultyType::Hard)
        DifficultyController::AddUnickItem(list, rowsOf(DifficultyType::Hard), match, false, DifficultyType::Hard);
    return list;
}

DifficultyData& RowOf(std::vector<DifficultyData>& rows, DifficultyType type) {
    for (auto& row : rows)
        if (row.type == type) return row;
    // Merging reads the harder rows as well, so a request for Easy also throws when the Normal or
    // Hard row is missing.
    throw std::out_of_range("DifficultyConfig: no " + DifficultyTypeName(type) + " row");
}
}  // namespace

std::vector<DifficultyWrapper<Data::QuestConfig>> DifficultyController::GetQuestsConfig(DifficultyType type) {
    // Going through Config() refreshes the Ghost row first, so a Ghost request starts from Easy's
    // quest table.
    auto& rows = RequireConfig().Config();
    auto questsOf = [&rows](DifficultyType d) {
        const auto& q = RowOf(rows, d).difficulty.questsConfig;
        // A row without a quest table contributes an empty list, and the merge goes on with the
        // other rows.
        return q ? q->questList : std::vector<Data::QuestConfig>{};
    };
    return Merge<Data::QuestConfig>(type, questsOf, &DifficultyController::CheckMachQuest);
}

std::vector<DifficultyWrapper<Item::ItemType>> DifficultyController::GetItemConfig(DifficultyType type) {
    auto& rows = RequireConfig().Config();
    auto itemsOf = [&rows](DifficultyType d) {
        const auto& items = RowOf(rows, d).ItemGeneratorConfig.ItemConfig;
        // As with quests, a row without an item configuration adds nothing.
        return items ? items->VisibleItemTypes() : std::vector<Item::ItemType>{};
    };
    return Merge<Item::ItemType>(type, itemsOf, &DifficultyController::CheckMachItem);
}

bool DifficultyController::CheckMachQuest(const DifficultyWrapper<Data::QuestConfig>& entry, const Data::QuestConfig& quest) {
    // Only the id counts: a harder row's quest with the same questId but different contents is
    // dropped in favour of the one already listed.
    return entry.Value.questId == quest.questId;
}

bool DifficultyController::CheckMachItem(const DifficultyWrapper<Item::ItemType>& entry, const Item::ItemType& item) {
    return entry.Value == item;
}

}  // namespace GameCore
