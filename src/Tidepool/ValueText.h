/*
 * Picks the text form at compile time, first match wins: bool is tested before streaming, which
 * would print 1 or 0, and a type without a stream operator yields its implementation-defined type
 * name.
 */
#pragma once
// Text form of a cell's value.
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Tidepool::detail {

template <class T>
std::string ValueText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (requires(std::ostream& os) { os << v; }) {
        std::ostringstream os;
        os << v;
        return os.str();
    } else {
        return typeid(T).name();
    }
}

}  // namespace Tidepool::detail
