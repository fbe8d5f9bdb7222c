#pragma once
// The purchase processor: its result events, by product family (store product id, success); it
// verifies nothing.
#include <string>

#include "GameCore/Events/GameEvent.h"

namespace PluginsRoot::Payment {

class PaymentProcess {
public:
    PaymentProcess() = delete;

    using ResultHandler = GameCore::Action<std::string, bool>;

    static inline GameCore::GameEvent<std::string, bool> OnProcessItem;   // premium-currency lots
    static inline GameCore::GameEvent<std::string, bool> OnProcessOffer;  // special offers
    static inline GameCore::GameEvent<std::string, bool> OnProcessNoAds;  // the no-ads purchase
};

}  // namespace PluginsRoot::Payment
