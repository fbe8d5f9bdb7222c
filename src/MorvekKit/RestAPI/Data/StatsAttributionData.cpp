#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Data/StatsRequestData.h"

namespace MorvekKit::RestAPI {

StatsAttributionData StatsAttributionData::From(const StatsRequestData& r) {
    StatsAttributionData d;
    d.attribution_id = r.af_attribution_id;
    d.advertising_id = r.advertising_id;
    d.af_attribution_response = r.af_attribution_response;
    d.af_status = r.af_status;
    d.af_sub1 = r.af_sub1;
    d.af_sub2 = r.af_sub2;
    d.af_sub3 = r.af_sub3;
    d.af_sub4 = r.af_sub4;
    d.af_sub5 = r.af_sub5;
    d.tenj_attribution_id = r.tenj_attribution_id;
    d.board = r.board;
    d.brand = r.brand;
    d.build = r.build;
    d.cores = r.cores;
    d.country = r.country;
    d.cpu = r.cpu;
    d.localTime = r.localTime;
    d.manufacturer = r.manufacturer;
    d.market = r.market;
    d.model = r.model;
    d.operatorCode = r.operatorCode;
    d.operatorName = r.operatorName;
    d.os_version = r.os_version;
    d.phoneNumber = r.phoneNumber;
    d.product = r.product;
    d.ram = r.ram;
    d.serial = r.serial;
    d.store_email = r.store_email;
    d.systemLanguage = r.systemLanguage;
    d.time = r.time;
    d.utm_campaign = r.utm_campaign;
    d.utm_content = r.utm_content;
    d.utm_medium = r.utm_medium;
    d.utm_source = r.utm_source;
    d.utm_term = r.utm_term;
    return d;
}

}  // namespace MorvekKit::RestAPI
