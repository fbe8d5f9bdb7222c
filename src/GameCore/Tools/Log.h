#pragma once
// The game's logging front. Every message is discarded: no message of the game is written
// anywhere (the platform's own log is Engine::Debug). Callers may build their messages anyway.
#include <string_view>

namespace GameCore {

class Log {
public:
    Log() = delete;
    template <class... Values>
    static void Write(std::string_view, const Values&...) {}
    template <class... Values>
    static void Warning(std::string_view, const Values&...) {}
    template <class... Values>
    static void Error(std::string_view, const Values&...) {}
};

}  // namespace GameCore
