#pragma once

namespace Engine {

// How a fake outside service answers a call that has a callback.
enum class FakeBehaviour {
    Succeed,
    Fail,
    Silent,  // the callback is never called
};

}  // namespace Engine
