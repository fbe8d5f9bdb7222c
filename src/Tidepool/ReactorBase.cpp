#include "Tidepool/ReactorBase.h"

namespace Tidepool {

std::recursive_mutex& ReactorBase::Sync() {
    static std::recursive_mutex sync;  // shared by the pools of every value type
    return sync;
}

}  // namespace Tidepool
