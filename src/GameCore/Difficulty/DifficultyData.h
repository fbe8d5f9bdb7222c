#pragma once
// One difficulty row: its tuning, its texts, its item generation and escape reward.
#include <string>

#include "Data/DifficultDescription.h"
#include "Data/ItemGeneratorConfig.h"
#include "Data/NonChangeData.h"
#include "GameCore/Difficulty/Difficulty.h"
#include "GameCore/Difficulty/DifficultyType.h"

namespace GameCore {

class DifficultyData {
public:
    DifficultyData() = default;
    // A zeroed row of that difficulty, named after it.
    explicit DifficultyData(DifficultyType type);

    std::string _devName;  // a label for authors
    DifficultyType type = DifficultyType::Ghost;
    Difficulty difficulty;
    Data::DifficultDescription DifficultDescription;
    Data::ItemGeneratorConfig ItemGeneratorConfig;
    Data::NonChangeData NonChangeData;

    // Whether a match of this difficulty was won (stored under "{0}_Comp" with the type's name).
    bool isFinish() const;
    void set_isFinish(bool value) const;
    std::string FinishKey() const;

    void Fields(Engine::FieldVisitor& f) {
        f("_devName", _devName);
        f("type", type);
        f("difficulty", difficulty);
        f("DifficultDescription", DifficultDescription);
        f("ItemGeneratorConfig", ItemGeneratorConfig);
        f("NonChangeData", NonChangeData);
    }
};

}  // namespace GameCore
