#pragma once
#include "Tidepool/Empty.h"
#include "Tidepool/Stream.h"

namespace Tidepool {

// A stream without a payload; every cell uses one as its Dirty signal.
class EmptyStream final : public Stream<Empty> {
public:
    using Stream<Empty>::Send;
    void Send() { Stream<Empty>::Send(Empty{}); }
};

}  // namespace Tidepool
