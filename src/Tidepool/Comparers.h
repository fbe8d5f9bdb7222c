#pragma once
// Registry of equality comparers for plain value types. Filled once on first use with the
// built-ins (double, float, int32, bool, int16, int64, uint32, uint8: exact equality, so NaN
// equals nothing and +0 equals -0); the first registration of a type wins.
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "Tidepool/IEqualityComparer.h"

namespace Tidepool {

class Comparers {
public:
    // A cell of a plain value type that has no comparer cannot decide equality.
    class NoComparerException : public std::runtime_error {
    public:
        explicit NoComparerException(std::type_index type);
        std::type_index Type;
    };

    Comparers() = delete;

    static void Init();

    template <class T>
    static void RegisterComparer(std::shared_ptr<const IEqualityComparer<T>> comparer) {
        RegisterUntyped(typeid(T), std::move(comparer));
    }

    template <class T>
    static std::shared_ptr<const IEqualityComparer<T>> Get() {
        return std::static_pointer_cast<const IEqualityComparer<T>>(GetUntyped(typeid(T)));
    }

    // Readable name of a type, for messages.
    static std::string TypeName(std::type_index type);

private:
    static void RegisterUntyped(std::type_index type, std::shared_ptr<const void> comparer);
    static std::shared_ptr<const void> GetUntyped(std::type_index type);
};

}  // namespace Tidepool
