#pragma once

namespace Tidepool {

// Decides whether two values of a plain value type are the same for a cell.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T& x, const T& y) const = 0;
    virtual int GetHashCode(const T& x) const = 0;
};

}  // namespace Tidepool
