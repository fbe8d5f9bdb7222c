#pragma once
// Equality rule of the cells of one value type: identity for references (raw, shared and
// engine pointers: the same object or both empty), the registered comparer otherwise.
#include <memory>
#include <type_traits>

#include "Tidepool/Comparers.h"
#include "engine/core/Ref.h"

namespace Tidepool {

namespace detail {
template <class T>
struct IsReference : std::is_pointer<T> {};
template <class T>
struct IsReference<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsReference<Engine::Ref<T>> : std::true_type {};
}  // namespace detail

template <class T>
class EqualityChecker {
public:
    // A plain value type without a comparer fails with Comparers::NoComparerException.
    EqualityChecker() {
        if constexpr (!refType_) {
            comparer_ = Comparers::Get<T>();
            if (!comparer_) throw Comparers::NoComparerException(typeid(T));
        }
    }

    bool Equals(const T& a, const T& b) const {
        if constexpr (refType_) {
            if constexpr (std::is_pointer_v<T>) return a == b;
            else return a.get() == b.get();
        } else {
            return comparer_->Equals(a, b);
        }
    }

    static constexpr bool IsRefType() { return refType_; }

private:
    static constexpr bool refType_ = detail::IsReference<T>::value;
    std::shared_ptr<const IEqualityComparer<T>> comparer_;
};

}  // namespace Tidepool
