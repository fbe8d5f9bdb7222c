#pragma once
// Runs one engine callback so that what it throws is logged (with where it ran and on which
// object) instead of ending the frame. A template so the per-frame calls need no std::function.
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace Engine {

template <class Fn>
void Guarded(const char* where, Object* who, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(where) + (who ? " of '" + who->name() + "'" : std::string()), e);
    } catch (...) {
        Debug::LogException(std::string(where) + (who ? " of '" + who->name() + "'" : std::string()));
    }
}

}  // namespace Engine
