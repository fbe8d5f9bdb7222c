#pragma once
#include <vector>

#include "Tidepool/Disposable.h"
#include "Tidepool/IDisposable.h"

namespace Tidepool {

// A plain list of handles whose Dispose disposes them all and empties the list; it stays usable.
class ConnectionCollector : public IDisposable {
public:
    void Add(Disposable handle) { connections_.push_back(std::move(handle)); }
    int Count() const { return static_cast<int>(connections_.size()); }
    void Dispose() override;

private:
    std::vector<Disposable> connections_;
};

}  // namespace Tidepool
