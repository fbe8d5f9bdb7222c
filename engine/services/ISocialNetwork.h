#pragma once
// The social-network service, started once when the game starts.
#include <functional>

namespace Engine {

class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    // done (optional) runs when the start-up finished, successfully or not (see IsInitialized).
    virtual void Init(std::function<void()> done = {}) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Engine
