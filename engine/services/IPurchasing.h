#pragma once
// Store purchasing. A completed purchase stays pending at the store until ConfirmPendingPurchase;
// the store delivers unconfirmed purchases again after the next start's Initialize.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;  // empty: the same as id
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string transactionId;
    // The store's receipt (JSON text) of a completed purchase; empty otherwise.
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// Unset handlers are skipped.
struct PurchasingListener {
    std::function<void()> initialized;
    std::function<void(InitializationFailureReason, const std::string& message)> initializeFailed;
    std::function<void(const Product&)> purchaseComplete;
    std::function<void(const Product&, PurchaseFailureReason)> purchaseFailed;
};

class IPurchasing {
public:
    virtual ~IPurchasing() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, PurchasingListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    // A product of the catalogue with its price; nothing for an unknown id.
    virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload = "") = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);

}  // namespace Engine
