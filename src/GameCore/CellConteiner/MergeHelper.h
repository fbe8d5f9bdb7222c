#pragma once
// The merged condition of a rule: true while every condition's container holds its expected
// value (an empty list is true); its listeners hear only changes of the merged value.
#include <memory>

#include "Tidepool/ICell.h"

namespace GameCore {

class Rule;

class MergeHelper {
public:
    MergeHelper() = delete;
    // A condition without a container is left out.
    static std::shared_ptr<Tidepool::ICell<bool>> Merge(const Rule& rule);
};

}  // namespace GameCore
