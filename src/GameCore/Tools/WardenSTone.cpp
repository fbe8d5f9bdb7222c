/*
 * Derives the short class name that singletons give their scene objects, preferring the registered
 * name and falling back on the C++ one.
 */
#include "GameCore/Tools/WardenSTone.h"

#include <cxxabi.h>

#include <cstdlib>

namespace GameCore::detail {

std::string ClassNameOf(const std::type_info& type) {
    std::string name;
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Get().Find(std::type_index(type))) {
        name = info->name;
        auto dot = name.rfind('.');
        // "GameCore.HideOnPlay" gives "HideOnPlay".
        return dot == std::string::npos ? name : name.substr(dot + 1);
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    name = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed here, after name has copied
    // it; freeing null does nothing.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace GameCore::detail
