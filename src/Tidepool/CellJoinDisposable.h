#pragma once
#include <cstddef>

#include "Tidepool/ListDisposable.h"

namespace Tidepool {

// The handle of one subscription to a merged cell: the subscriptions to all its input cells,
// and the last merged value this subscription's reaction saw.
template <class T>
class CellJoinDisposable final : public ListDisposable {
public:
    explicit CellJoinDisposable(size_t capacity) : ListDisposable(capacity) {}
    T lastValue{};
};

}  // namespace Tidepool
