#pragma once
// The hook through which another module (the input module) feeds the event system: a
// function that answers this frame's pointers.
#include <functional>
#include <utility>

#include "engine/ui/IPointerSource.h"

namespace Engine {

class CallbackPointerSource final : public IPointerSource {
public:
    using Fn = std::function<std::vector<PointerInput>()>;
    explicit CallbackPointerSource(Fn fn) : fn_(std::move(fn)) {}
    std::vector<PointerInput> Sample() override { return fn_ ? fn_() : std::vector<PointerInput>{}; }

private:
    Fn fn_;
};

}  // namespace Engine
