/*
 * Simulates a store from catalogue to confirmation. Initialize stores the catalogue and listener,
 * and its queued success opens the store and redelivers unconfirmed purchases. InitiatePurchase
 * then builds a priced product, gives it a transaction id and receipt, and keeps it in
 * unconfirmed_ until ConfirmPendingPurchase moves it to confirmed_. Listener calls go through the
 * queue, so none happens inside the call that caused it.
 */
#include "engine/services/FakePurchasing.h"

#include <algorithm>
#include <cstdio>

#include "engine/formats/Json.h"

namespace Engine {

FakePurchasing::FakePurchasing(std::shared_ptr<CallbackQueue> queue) : queue_(std::move(queue)) {}

FakePurchasing::~FakePurchasing() { queue_->Cancel(this); }

Product FakePurchasing::Catalogued(const ProductDefinition& definition) const {
    Product p;
    p.definition = definition;
    // A definition without its own store id is sold under its general id.
    if (p.definition.storeSpecificId.empty()) p.definition.storeSpecificId = p.definition.id;
    auto it = script.prices.find(definition.id);
    const Price& price = it != script.prices.end() ? it->second : script.defaultPrice;
    p.isoCurrencyCode = price.currency;
    p.localizedPrice = price.amount;
    char text[64];
    // The default price gives "0.99 USD"; snprintf cuts a text that would not fit the 64 bytes.
    std::snprintf(text, sizeof(text), "%.2f %s", price.amount, price.currency.c_str());
    p.localizedPriceString = text;
    return p;
}

// Needs product.transactionId to be set already, since the order id, token and signature are all
// derived from it. For "fake.1" the token is "token.fake.1".
std::string FakePurchasing::Receipt(const Product& product, const std::string& developerPayload) const {
    Json purchase = Json::Object({
        {"orderId", product.transactionId},
        {"packageName", "desktop"},
        {"productId", product.definition.storeSpecificId},
        {"purchaseState", 0},
        {"purchaseToken", "token." + product.transactionId},
        {"developerPayload", developerPayload},
    });
    // The purchase is dumped to text first and embedded as a string, so a reader has to parse
    // three times: receipt, Payload, then json.
    Json payload = Json::Object({{"json", purchase.Dump()}, {"signature", "signature." + product.transactionId}});
    Json receipt = Json::Object({
        {"Store", "FakeStore"},
        {"TransactionID", product.transactionId},
        {"Payload", payload.Dump()},
    });
    return receipt.Dump();
}

void FakePurchasing::Initialize(std::vector<ProductDefinition> products, PurchasingListener listener) {
    catalogue_ = std::move(products);
    listener_ = std::move(listener);
    switch (script.initialize) {
        case FakeBehaviour::Succeed:
            queue_->Post(this, [this] {
                initialized_ = true;
                if (listener_.initialized) listener_.initialized();
                // Purchases this store never saw confirmed come again.
                std::vector<Product> again = unconfirmed_;
                for (auto& p : again)
                    if (listener_.purchaseComplete) listener_.purchaseComplete(p);
            });
            break;
        case FakeBehaviour::Fail:
            queue_->Post(this, [this, reason = script.initializeFailure] {
                if (listener_.initializeFailed) listener_.initializeFailed(reason, "The store could not be reached");
            });
            break;
        case FakeBehaviour::Silent: break;
    }
}

std::optional<Product> FakePurchasing::FindProduct(const std::string& productId) const {
    for (auto& d : catalogue_)
        if (d.id == productId) return Catalogued(d);
    return std::nullopt;
}

void FakePurchasing::InitiatePurchase(const std::string& productId, const std::string& developerPayload) {
    purchaseRequests_.push_back(productId);
    // Posts the failure with its own copy of the product; the listener is looked up on delivery.
    auto fail = [this](Product p, PurchaseFailureReason reason) {
        queue_->Post(this, [this, p = std::move(p), reason] {
            if (listener_.purchaseFailed) listener_.purchaseFailed(p, reason);
        });
    };
    std::optional<Product> found = FindProduct(productId);
    // An unknown id still needs a product to report, so one is built with that id and a zero
    // price.
    Product product = found ? *found : Product{ProductDefinition{productId, productId}, "", 0.0, "", "", ""};
    // Checked before the catalogue result, so an unknown id also reports PurchasingUnavailable
    // until the queued initialization has run.
    if (!initialized_) return fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!found) return fail(product, PurchaseFailureReason::ProductUnavailable);
    switch (script.purchase) {
        case FakeBehaviour::Succeed: {
            // The counter is not reset by Restart, so ids stay distinct from those of purchases
            // carried over: "fake.1", "fake.2" and so on.
            product.transactionId = "fake." + std::to_string(++transactions_);
            product.receipt = Receipt(product, developerPayload);
            unconfirmed_.push_back(product);
            queue_->Post(this, [this, product] {
                if (listener_.purchaseComplete) listener_.purchaseComplete(product);
            });
            break;
        }
        case FakeBehaviour::Fail: fail(product, script.purchaseFailure); break;
        case FakeBehaviour::Silent: break;
    }
}

void FakePurchasing::ConfirmPendingPurchase(const Product& product) {
    auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                           [&](const Product& p) { return p.transactionId == product.transactionId; });
    // An unknown or already confirmed transaction is ignored, so confirming twice records it once.
    if (it == unconfirmed_.end()) return;
    confirmed_.push_back(*it);
    unconfirmed_.erase(it);
}

void FakePurchasing::Restart() {
    // Drops queued answers first, so none from before the restart reaches a listener set by the
    // next Initialize.
    queue_->Cancel(this);
    listener_ = {};
    catalogue_.clear();
    initialized_ = false;
}

}  // namespace Engine
