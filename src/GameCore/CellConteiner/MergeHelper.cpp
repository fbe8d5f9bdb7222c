/*
 * Builds one bool cell from a rule's conditions, collecting cells and expected values in two
 * parallel lists.
 */
#include "GameCore/CellConteiner/MergeHelper.h"

#include <vector>

#include "GameCore/CellConteiner/Rule.h"
#include "Tidepool/CellReactiveApi.h"

namespace GameCore {

std::shared_ptr<Tidepool::ICell<bool>> MergeHelper::Merge(const Rule& rule) {
    std::vector<Tidepool::ICell<bool>*> cells;
    std::vector<bool> expected;
    for (const BoolConditionCont& c : rule.Conditions) {
        BoolCellContainer* container = c.Cell.get();
        // Skipped before both pushes, so that index i means the same condition in either list.
        if (!container) continue;
        cells.push_back(&container->ICell());
        expected.push_back(c.Value);
    }
    return Tidepool::CellReactiveApi::Merge<bool, bool>(
        [expected](const std::vector<Tidepool::ICell<bool>*>& inputs) {
            // Expecting true, false while the cells hold true, true fails at i = 1.
            for (size_t i = 0; i < inputs.size(); ++i)
                if (inputs[i]->value() != expected[i]) return false;
            return true;
        },
        cells);
}

}  // namespace GameCore
