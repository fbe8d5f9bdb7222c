#pragma once
// The device's advertising identifier, asked for asynchronously.
#include <functional>
#include <string>

namespace Engine {

struct AdvertisingIdAnswer {
    std::string identifier;  // empty: no identifier
    bool trackingAllowed = false;
    std::string error;
};

class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;
    virtual void Request(std::function<void(const AdvertisingIdAnswer&)> done) = 0;
};

}  // namespace Engine
