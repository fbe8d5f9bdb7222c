/*
 * Builds the attribution body by copying the shared device block and then the attribution texts
 * out of the stats record.
 */
#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Data/StatsRequestData.h"

namespace MorvekKit::RestAPI {

StatsAttributionData StatsAttributionData::From(const StatsRequestData& r) {
    StatsAttributionData d;
    // Assigns only the base slice, so a member added to StatsDeviceData comes across without a new
    // line here.
    static_cast<StatsDeviceData&>(d) = r;
    d.attribution_id = r.af_attribution_id;
    d.af_attribution_response = r.af_attribution_response;
    d.af_status = r.af_status;
    d.af_sub1 = r.af_sub1;
    d.af_sub2 = r.af_sub2;
    d.af_sub3 = r.af_sub3;
    d.af_sub4 = r.af_sub4;
    d.af_sub5 = r.af_sub5;
    d.tenj_attribution_id = r.tenj_attribution_id;
    return d;
}

}  // namespace MorvekKit::RestAPI
