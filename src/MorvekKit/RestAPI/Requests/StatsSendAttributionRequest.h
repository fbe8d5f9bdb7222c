/*
 * Ties the attribution body to the "/send_attribution_data" path and takes a plain BaseResponse,
 * with no further members, as the reply.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"
#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"

namespace MorvekKit::RestAPI {

class StatsSendAttributionRequest : public StatsRequestBase<StatsAttributionData, BaseResponse> {
public:
    explicit StatsSendAttributionRequest(StatsAttributionData data)
        : StatsRequestBase(data, "/send_attribution_data", "send_attribution_data") {}
};

}  // namespace MorvekKit::RestAPI
