/*
 * Keeps one process-wide table from a type to its type-erased comparer, guarded by one lock.
 * Registration and lookup both pass through Init, which adds the built-ins on its first call, so
 * callers need no set-up order. The header's typed templates cast the erased pointer back, relying
 * on the type key to match.
 */
#include "Tidepool/Comparers.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace Tidepool {

namespace {

struct Registry {
    // Recursive because Init holds it while RegisterUntyped locks it again and re-enters Init; a
    // plain mutex could deadlock there.
    std::recursive_mutex sync;
    std::map<std::type_index, std::shared_ptr<const void>> comparers;
    bool inited = false;
};

Registry& Reg() {
    static Registry r;  // the process's comparer table
    return r;
}

template <class T>
class ExactComp final : public IEqualityComparer<T> {
public:
    bool Equals(const T& x, const T& y) const override { return x == y; }
    int GetHashCode(const T& x) const override { return static_cast<int>(std::hash<T>{}(x)); }
};

}  // namespace

Comparers::NoComparerException::NoComparerException(std::type_index type)
    : std::runtime_error("Exception of type 'Tidepool.Comparers.NoComparerException' was thrown. Type: " +
                         TypeName(type) + "."),
      Type(type) {}

std::string Comparers::TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed after the copy; free accepts
    // the null left by a failure.
    std::free(demangled);
    return out;
}

void Comparers::Init() {
    auto& r = Reg();
    std::lock_guard<std::recursive_mutex> lock(r.sync);
    if (r.inited) return;
    r.inited = true;  // first, so the registrations below do not start the filling again
    RegisterComparer<double>(std::make_shared<ExactComp<double>>());
    RegisterComparer<float>(std::make_shared<ExactComp<float>>());
    RegisterComparer<int32_t>(std::make_shared<ExactComp<int32_t>>());
    RegisterComparer<bool>(std::make_shared<ExactComp<bool>>());
    RegisterComparer<int16_t>(std::make_shared<ExactComp<int16_t>>());
    RegisterComparer<int64_t>(std::make_shared<ExactComp<int64_t>>());
    RegisterComparer<uint32_t>(std::make_shared<ExactComp<uint32_t>>());
    RegisterComparer<uint8_t>(std::make_shared<ExactComp<uint8_t>>());
}

void Comparers::RegisterUntyped(std::type_index type, std::shared_ptr<const void> comparer) {
    auto& r = Reg();
    std::lock_guard<std::recursive_mutex> lock(r.sync);
    // Built-ins go in before the caller's comparer, so a custom one for int32_t is dropped by
    // emplace.
    Init();
    if (!comparer) return;
    r.comparers.emplace(type, std::move(comparer));  // the first registration wins
}

std::shared_ptr<const void> Comparers::GetUntyped(std::type_index type) {
    auto& r = Reg();
    std::lock_guard<std::recursive_mutex> lock(r.sync);
    Init();
    auto it = r.comparers.find(type);
    // Null for an unregistered type, which EqualityChecker turns into NoComparerException.
    return it == r.comparers.end() ? nullptr : it->second;
}

}  // namespace Tidepool
