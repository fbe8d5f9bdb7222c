#include "GameCore/Shop/PurchaseController.h"

#include "PluginsRoot/Payment/PaymentProcess.h"

namespace GameCore {

using PluginsRoot::Payment::PaymentProcess;

void PurchaseController::Init() {
    // Once per run: a second Init (another engine run in one process) must not grant twice.
    PaymentProcess::OnProcessItem.UnSubscribe(PaymentProcess::ResultHandler(&PurchaseController::OnProcessItem));
    PaymentProcess::OnProcessOffer.UnSubscribe(PaymentProcess::ResultHandler(&PurchaseController::OnPrecessOffer));
    PaymentProcess::OnProcessNoAds.UnSubscribe(PaymentProcess::ResultHandler(&PurchaseController::OnProcessNoAds));
    PaymentProcess::OnProcessItem.Subscribe(PaymentProcess::ResultHandler(&PurchaseController::OnProcessItem));
    PaymentProcess::OnProcessOffer.Subscribe(PaymentProcess::ResultHandler(&PurchaseController::OnPrecessOffer));
    PaymentProcess::OnProcessNoAds.Subscribe(PaymentProcess::ResultHandler(&PurchaseController::OnProcessNoAds));
}

// The grants of a processed purchase arrive with the shop; no store result reaches these yet.
void PurchaseController::OnProcessItem(const std::string&, bool) {}
void PurchaseController::OnPrecessOffer(const std::string&, bool) {}
void PurchaseController::OnProcessNoAds(const std::string&, bool) {}

}  // namespace GameCore
