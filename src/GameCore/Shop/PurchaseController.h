#pragma once
#include <string>

namespace GameCore {

// The purchase logic behind the shop screens: the wiring to the purchase processor's results; a
// result grants nothing.
class PurchaseController {
public:
    PurchaseController() = delete;

    // Subscribes the three result handlers to PaymentProcess's result events.
    static void Init();

    static void OnProcessItem(const std::string& id, bool success);
    static void OnPrecessOffer(const std::string& id, bool success);
    static void OnProcessNoAds(const std::string& id, bool success);
};

}  // namespace GameCore
