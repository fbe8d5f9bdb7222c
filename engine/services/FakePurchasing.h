#pragma once
// In-process store. Purchases complete with a receipt shaped like a mobile store's:
//   {"Store":"FakeStore","TransactionID":"...","Payload":"{\"json\":\"{...,\\\"developerPayload\\\":...}\",\"signature\":\"...\"}"}
// Unconfirmed purchases survive Restart() (the application ending) and come again after the next
// successful Initialize.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeBehaviour.h"
#include "engine/services/IPurchasing.h"

namespace Engine {

class FakePurchasing final : public IPurchasing {
public:
    struct Price {
        double amount = 0.99;
        std::string currency = "USD";
    };
    struct Script {
        FakeBehaviour initialize = FakeBehaviour::Succeed;
        InitializationFailureReason initializeFailure = InitializationFailureReason::PurchasingUnavailable;
        FakeBehaviour purchase = FakeBehaviour::Succeed;
        PurchaseFailureReason purchaseFailure = PurchaseFailureReason::UserCancelled;
        Price defaultPrice;
        std::map<std::string, Price> prices;  // by product id
    };

    explicit FakePurchasing(std::shared_ptr<CallbackQueue> queue);
    ~FakePurchasing() override;

    Script script;

    void Initialize(std::vector<ProductDefinition> products, PurchasingListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> FindProduct(const std::string& productId) const override;
    // Before initialisation fails with PurchasingUnavailable, an unknown id with ProductUnavailable.
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload = "") override;
    void ConfirmPendingPurchase(const Product& product) override;

    // The application ends: the listener and undelivered answers are gone, the store keeps the
    // unconfirmed purchases.
    void Restart();

    const std::vector<Product>& unconfirmed() const { return unconfirmed_; }
    const std::vector<Product>& confirmed() const { return confirmed_; }
    const std::vector<std::string>& purchaseRequests() const { return purchaseRequests_; }

private:
    Product Catalogued(const ProductDefinition& definition) const;
    std::string Receipt(const Product& product, const std::string& developerPayload) const;

    std::shared_ptr<CallbackQueue> queue_;
    PurchasingListener listener_;
    std::vector<ProductDefinition> catalogue_;
    bool initialized_ = false;
    int transactions_ = 0;
    std::vector<Product> unconfirmed_, confirmed_;
    std::vector<std::string> purchaseRequests_;
};

}  // namespace Engine
