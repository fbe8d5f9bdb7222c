/*
 * Base record of optional texts, inherited by the stats record, the install body and the
 * attribution body. Its three run methods each pass a block of members to a visitor, and a derived
 * Fields() calls them among its own members to make up its key order. Because the derived types
 * share this base, a conversion can copy the whole block by assigning the base slice.
 */
#pragma once
// The device, locale and campaign texts that the stats record and every stats body share.
// Each body writes them through its own Fields(), in its own wire order, in these runs.
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

// Has no Fields() of its own, so a derived type must call all three runs, and write advertising_id
// itself, to send the whole block.
struct StatsDeviceData {
    // In none of the three runs, because its place differs: the attribution body writes it first,
    // the install body after appId.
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

    // board to cpu.
    void HardwareFields(Engine::FieldVisitor& f) {
        // Reordering lines in a run changes the key order of every type that calls it.
        f("board", board);
        f("brand", brand);
        f("build", build);
        f("cores", cores);
        f("country", country);
        f("cpu", cpu);
    }
    // localTime to serial.
    void PhoneFields(Engine::FieldVisitor& f) {
        f("localTime", localTime);
        f("manufacturer", manufacturer);
        f("market", market);
        f("model", model);
        f("operatorCode", operatorCode);
        f("operatorName", operatorName);
        f("os_version", os_version);
        f("phoneNumber", phoneNumber);
        f("product", product);
        f("ram", ram);
        f("serial", serial);
    }
    // store_email to utm_term.
    void StoreAndCampaignFields(Engine::FieldVisitor& f) {
        f("store_email", store_email);
        f("systemLanguage", systemLanguage);
        f("time", time);
        f("utm_campaign", utm_campaign);
        f("utm_content", utm_content);
        f("utm_medium", utm_medium);
        f("utm_source", utm_source);
        f("utm_term", utm_term);
    }
};

}  // namespace MorvekKit::RestAPI
