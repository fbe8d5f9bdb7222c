#pragma once
// The device, locale and campaign texts that the stats record and every stats body share.
// Each body writes them through its own Fields(), in its own wire order.
#include <optional>
#include <string>

namespace MorvekKit::RestAPI {

struct StatsDeviceData {
    std::optional<std::string> advertising_id;
    std::optional<std::string> board;
    std::optional<std::string> brand;
    std::optional<std::string> build;
    std::optional<std::string> cores;
    std::optional<std::string> country;
    std::optional<std::string> cpu;
    std::optional<std::string> localTime;
    std::optional<std::string> manufacturer;
    std::optional<std::string> market;
    std::optional<std::string> model;
    std::optional<std::string> operatorCode;
    std::optional<std::string> operatorName;
    std::optional<std::string> os_version;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> product;
    std::optional<std::string> ram;
    std::optional<std::string> serial;
    std::optional<std::string> store_email;
    std::optional<std::string> systemLanguage;
    std::optional<std::string> time;
    std::optional<std::string> utm_campaign;
    std::optional<std::string> utm_content;
    std::optional<std::string> utm_medium;
    std::optional<std::string> utm_source;
    std::optional<std::string> utm_term;
};

}  // namespace MorvekKit::RestAPI
