#pragma once
// The difficulty service on the persistent root: the difficulty of the next or running match,
// the rows, the merged quest and item lists, and the unlock rule run when a match is won.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Data/QuestConfig.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyWrapper.h"
#include "GameCore/Item/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class DifficultyController : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    std::shared_ptr<DifficultyConfig> config;  // "config/DifficultyConfig.json"
    DifficultyType currentType = DifficultyType::Easy;

    // The live controller, or none.
    static DifficultyController* Instance() { return instance_.get(); }
    // The rows of the last created controller.
    static inline std::shared_ptr<DifficultyConfig> Config;

    // The live controller's currentType; Easy while there is none.
    static DifficultyType CurrentType();
    // Makes type current (an error in the engine log, and nothing else, without a controller).
    static void ApplyDifficulty(DifficultyType type);
    // The refreshed rows.
    std::vector<DifficultyData>& GetDifficultyData();
    // The row of CurrentType; none when there is none.
    DifficultyData* GetCurrentDifficultyData();
    // A copy of the tuning of that difficulty's row; std::out_of_range when there is none.
    static Difficulty GetDataByType(DifficultyType type);
    static DifficultyType LastOpenData();
    // Unlocks every difficulty.
    void OpenAllDifficults();

    // The difficulty's quests, then for Ghost and Easy the new ones of Normal and of Hard, for
    // Normal the new ones of Hard; each tagged with the easiest difficulty that brought it.
    static std::vector<DifficultyWrapper<Data::QuestConfig>> GetQuestsConfig(DifficultyType type);
    // The same over the visible item types of each row.
    static std::vector<DifficultyWrapper<Item::ItemType>> GetItemConfig(DifficultyType type);

    template <class T>
    static std::vector<DifficultyWrapper<T>> AddDifficultyWrapper(const std::vector<T>& list, DifficultyType type) {
        std::vector<DifficultyWrapper<T>> out;
        out.reserve(list.size());
        for (const auto& e : list) out.emplace_back(type, e);
        return out;
    }
    // Adds, tagged with type, the new elements that match no entry already in list: at the front
    // when isInsert, else at the end.
    template <class T>
    static void AddUnickItem(std::vector<DifficultyWrapper<T>>& list, const std::vector<T>& newItems,
                             const std::function<bool(const DifficultyWrapper<T>&, const T&)>& match, bool isInsert,
                             DifficultyType type) {
        std::vector<T> rest = newItems;
        for (const auto& entry : list)
            rest.erase(std::remove_if(rest.begin(), rest.end(), [&](const T& e) { return match(entry, e); }), rest.end());
        auto wrapped = AddDifficultyWrapper(rest, type);
        list.insert(isInsert ? list.begin() : list.end(), wrapped.begin(), wrapped.end());
    }
    static bool CheckMachQuest(const DifficultyWrapper<Data::QuestConfig>& entry, const Data::QuestConfig& quest);
    static bool CheckMachItem(const DifficultyWrapper<Item::ItemType>& entry, const Item::ItemType& item);

    void Awake() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    // The unlock rule: a win at the highest unlocked difficulty unlocks the next.
    void OnFinishGame(bool won);
    static DifficultyConfig& RequireConfig();

    static inline Engine::Ref<DifficultyController> instance_;
    bool subscribed_ = false;
};

}  // namespace GameCore
