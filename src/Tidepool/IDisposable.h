#pragma once

namespace Tidepool {

// Something whose Dispose ends what it stands for (a subscription, a set of them).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tidepool
