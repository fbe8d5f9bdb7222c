/*
 * Wraps a PayData body in a request whose path ends in the market's name, so PayMarket::apple
 * gives /external/pay/apple.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"
#include "MorvekKit/RestAPI/Data/PayData.h"

namespace MorvekKit::RestAPI {

enum class PayMarket { google = 0, apple = 1 };

// A value other than apple, even one cast from another integer, yields "google".
inline const char* PayMarketName(PayMarket m) { return m == PayMarket::apple ? "apple" : "google"; }

class TrackExternalPaymentEventRequest : public TypedRequest<PayData, BaseResponse> {
public:
    TrackExternalPaymentEventRequest(PayData data, PayMarket market)
        : TypedRequest("", std::string("/external/pay/") + PayMarketName(market), "", data, true) {}
};

}  // namespace MorvekKit::RestAPI
