/*
 * Looks up a starting amount by resource type; later duplicate rows are ignored.
 */
#include "Data/StartUserConfig.h"

namespace GameCore::Data {

int StartUserConfig::GetStartResValue(Res::TypeEnum type) const {
    for (const auto& r : startRes)
        if (r.Type == type) return r.value;
    return 0;
}

}  // namespace GameCore::Data
