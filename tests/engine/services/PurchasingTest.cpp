/*
 * Tests the purchasing interface against a scripted fake store. A test sets the script, calls the
 * store through IPurchasing, then calls Poll, which delivers the answers to the listener; nothing
 * is answered inside the call itself. The listener writes each answer as a short string to log, so
 * order and content are compared together. A completed purchase stays unconfirmed at the store
 * until it is confirmed, and Restart stands in for the application ending in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/formats/Json.h"
#include "engine/services/Services.h"

using namespace Engine;

namespace {

const std::vector<ProductDefinition> kCatalogue = {
    {"premium_item_1", "premium_item_1", ProductType::Consumable},
    {"no_ads", "bleak.no_ads", ProductType::NonConsumable},
    {"offer1_rich", "", ProductType::Consumable},
};

class PurchasingTest : public testing::Test {
protected:
    Services services;
    // Both references lead into services, so services must be declared, and thus constructed,
    // before them. fake scripts and inspects the store; store is the interface under test.
    FakePurchasing& fake = services.fakes().purchasing;
    IPurchasing& store = services.purchasing();
    std::vector<std::string> log;
    std::vector<Product> completed;
    std::optional<PurchaseFailureReason> failure;

    PurchasingListener Listener() {
        PurchasingListener l;
        l.initialized = [this] { log.push_back("initialized"); };
        l.initializeFailed = [this](InitializationFailureReason r, const std::string&) {
            // The explicit std::string is needed because two C strings cannot be joined with +.
            log.push_back(std::string("initializeFailed:") + ToString(r));
        };
        l.purchaseComplete = [this](const Product& p) {
            log.push_back("complete:" + p.definition.id);
            // The product arrives by reference, so a copy is kept for checks after the callback
            // has returned.
            completed.push_back(p);
        };
        l.purchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
            log.push_back("failed:" + p.definition.id + ":" + ToString(r));
            failure = r;
        };
        return l;
    }

    // Brings the store up and empties the log, so that a test compares just the answers that come
    // after it. Prices and other script values are set before this call.
    void Start() {
        store.Initialize(kCatalogue, Listener());
        services.Poll();
        ASSERT_TRUE(store.IsInitialized());
        log.clear();
    }
};

TEST_F(PurchasingTest, InitializeAnswersAsScripted) {
    const struct {
        FakeBehaviour behaviour;
        std::vector<std::string> log;
    } cases[] = {
        {FakeBehaviour::Succeed, {"initialized"}},
        {FakeBehaviour::Fail, {"initializeFailed:NoProductsAvailable"}},
        {FakeBehaviour::Silent, {}},
    };
    for (auto& c : cases) {
        // A fresh Services for each case keeps the readiness and queued answers of one case out of
        // the next.
        Services s;
        s.fakes().purchasing.script.initialize = c.behaviour;
        s.fakes().purchasing.script.initializeFailure = InitializationFailureReason::NoProductsAvailable;
        log.clear();
        s.purchasing().Initialize(kCatalogue, Listener());
        EXPECT_TRUE(log.empty());
        s.Poll();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(s.purchasing().IsInitialized(), c.behaviour == FakeBehaviour::Succeed);
    }
}

TEST_F(PurchasingTest, PurchaseAnswersAsScripted) {
    const struct {
        FakeBehaviour behaviour;
        std::vector<std::string> log;
        // Purchases the store still holds after the Poll. A success counts 1, because completing a
        // purchase does not confirm it.
        size_t unconfirmed;
    } cases[] = {
        {FakeBehaviour::Succeed, {"complete:no_ads"}, 1},
        {FakeBehaviour::Fail, {"failed:no_ads:PaymentDeclined"}, 0},
        {FakeBehaviour::Silent, {}, 0},
    };
    for (auto& c : cases) {
        Services s;
        auto& f = s.fakes().purchasing;
        f.script.purchase = c.behaviour;
        f.script.purchaseFailure = PurchaseFailureReason::PaymentDeclined;
        s.purchasing().Initialize(kCatalogue, Listener());
        s.Poll();
        log.clear();
        completed.clear();
        s.purchasing().InitiatePurchase("no_ads");
        EXPECT_TRUE(log.empty()) << "no answer inside the call";
        s.Poll();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(f.unconfirmed().size(), c.unconfirmed);
        EXPECT_EQ(f.purchaseRequests(), std::vector<std::string>{"no_ads"});
    }
}

TEST_F(PurchasingTest, ACompletedPurchaseCarriesPriceAndAReceiptWithItsPayload) {
    // Prices are keyed by product id, not by the store's own id bleak.no_ads.
    fake.script.prices["no_ads"] = {2.49, "EUR"};
    Start();
    store.InitiatePurchase("no_ads", "dev-payload");
    services.Poll();
    ASSERT_EQ(completed.size(), 1u);
    const Product& p = completed[0];
    EXPECT_EQ(p.definition.storeSpecificId, "bleak.no_ads");
    EXPECT_EQ(p.isoCurrencyCode, "EUR");
    EXPECT_DOUBLE_EQ(p.localizedPrice, 2.49);
    EXPECT_FALSE(p.transactionId.empty());
    ASSERT_TRUE(p.hasReceipt());

    // The receipt is JSON nested in strings: the outer object has a Payload string, that parses to
    // an object with a json string, and this parses to the purchase itself. Each level needs its
    // own Parse.
    auto receipt = Json::Parse(p.receipt);
    ASSERT_TRUE(receipt && receipt->IsObject());
    EXPECT_EQ(receipt->Find("TransactionID")->AsString(), p.transactionId);
    auto payload = Json::Parse(receipt->Find("Payload")->AsString());
    ASSERT_TRUE(payload && payload->IsObject());
    EXPECT_FALSE(payload->Find("signature")->AsString().empty());
    auto purchase = Json::Parse(payload->Find("json")->AsString());
    ASSERT_TRUE(purchase && purchase->IsObject());
    EXPECT_EQ(purchase->Find("developerPayload")->AsString(), "dev-payload");
    EXPECT_EQ(purchase->Find("productId")->AsString(), "bleak.no_ads");
}

TEST_F(PurchasingTest, CatalogueLookupAndDefaults) {
    Start();
    auto offer = store.FindProduct("offer1_rich");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->definition.storeSpecificId, "offer1_rich");
    EXPECT_EQ(offer->isoCurrencyCode, "USD");
    EXPECT_FALSE(offer->hasReceipt());
    EXPECT_FALSE(store.FindProduct("unknown"));
}

TEST_F(PurchasingTest, PurchasesFailWhenTheStoreIsNotReadyOrTheProductUnknown) {
    fake.script.initialize = FakeBehaviour::Silent;  // the store never comes up
    store.Initialize(kCatalogue, Listener());
    // Even with a silent store this gets an answer: the request is refused on the next Poll
    // instead of waiting for the store.
    store.InitiatePurchase("no_ads");
    services.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"failed:no_ads:PurchasingUnavailable"}));
    log.clear();
    fake.script.initialize = FakeBehaviour::Succeed;
    Start();
    store.InitiatePurchase("gold_bar");
    services.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"failed:gold_bar:ProductUnavailable"}));
    EXPECT_TRUE(fake.unconfirmed().empty());
}

TEST_F(PurchasingTest, UnconfirmedPurchasesComeAgainAtTheNextStartConfirmedOnesDoNot) {
    Start();
    store.InitiatePurchase("premium_item_1");
    store.InitiatePurchase("no_ads");
    services.Poll();
    ASSERT_EQ(completed.size(), 2u);
    store.ConfirmPendingPurchase(completed[1]);
    EXPECT_EQ(fake.confirmed().size(), 1u);
    ASSERT_EQ(fake.unconfirmed().size(), 1u);
    // Saved before completed is cleared, to show that the redelivered purchase has the same
    // transaction and is not a new one.
    std::string pendingTransaction = completed[0].transactionId;

    fake.Restart();  // the application ends before confirming the first purchase
    EXPECT_FALSE(store.IsInitialized());
    log.clear();
    completed.clear();
    store.Initialize(kCatalogue, Listener());
    EXPECT_TRUE(log.empty());
    services.Poll();
    // The pending purchase follows the initialized answer in the same Poll; no_ads was confirmed
    // and is absent.
    EXPECT_EQ(log, (std::vector<std::string>{"initialized", "complete:premium_item_1"}));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].transactionId, pendingTransaction);
    EXPECT_TRUE(completed[0].hasReceipt());

    store.ConfirmPendingPurchase(completed[0]);
    EXPECT_TRUE(fake.unconfirmed().empty());
    fake.Restart();
    log.clear();
    store.Initialize(kCatalogue, Listener());
    services.Poll();
    EXPECT_EQ(log, (std::vector<std::string>{"initialized"}));
}

TEST_F(PurchasingTest, AnswersNotDeliveredWhenTheApplicationEndsAreLost) {
    Start();
    store.InitiatePurchase("no_ads");
    // Restart drops the answer still in the queue, but the purchase was already recorded by the
    // store, so it counts as unconfirmed.
    fake.Restart();
    services.Poll();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fake.unconfirmed().size(), 1u);  // the store still has it
}

TEST(PurchaseFailureReason, NamesForTheLog) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ would compare the pointers.
    EXPECT_STREQ(ToString(PurchaseFailureReason::UserCancelled), "UserCancelled");
    EXPECT_STREQ(ToString(PurchaseFailureReason::DuplicateTransaction), "DuplicateTransaction");
    EXPECT_STREQ(ToString(InitializationFailureReason::AppNotKnown), "AppNotKnown");
}

}  // namespace
