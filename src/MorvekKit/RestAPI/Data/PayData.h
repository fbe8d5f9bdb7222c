/*
 * Flat payment record that MorvekRestAPI::TrackExternalPaymentEvent fills from its arguments plus
 * the client's stored versions and advertising id; Fields() sets the keys.
 */
#pragma once
// The external payment body (general writer).
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct PayData {
    std::string bill;
    std::string currency;
    std::string payload;
    // Passed on as given: neither this type nor TrackExternalPaymentEvent rounds or scales it.
    double price = 0;
    std::string productId;
    std::string sig;
    std::string advertisingId;
    std::string appVersion;
    std::string pluginVersion;
    void Fields(Engine::FieldVisitor& f) {
        f("bill", bill);
        f("currency", currency);
        f("payload", payload);
        f("price", price);
        f("productId", productId);
        f("sig", sig);
        f("advertisingId", advertisingId);
        f("appVersion", appVersion);
        f("pluginVersion", pluginVersion);
    }
};

}  // namespace MorvekKit::RestAPI
