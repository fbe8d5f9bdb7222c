/*
 * Ties the install body to the "/install" path and reads the reply as StatsInstallResponse, which
 * carries the install id.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/Data/StatsInstallResponse.h"

namespace MorvekKit::RestAPI {

class StatsInstallRequest : public StatsRequestBase<StatsInstallData, StatsInstallResponse> {
public:
    explicit StatsInstallRequest(StatsInstallData data) : StatsRequestBase(data, "/install", "install") {}
};

}  // namespace MorvekKit::RestAPI
