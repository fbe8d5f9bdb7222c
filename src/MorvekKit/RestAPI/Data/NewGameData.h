/*
 * Body of the new-game request, a flat record that Fields() walks member by member under fixed key
 * names.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct NewGameData {
    std::string appId;
    std::string deviceId;
    std::string language;
    // True unless the caller clears it.
    bool start = true;
    std::string v;
    std::string pluginVersion;
    void Fields(Engine::FieldVisitor& f) {
        f("appId", appId);
        f("deviceId", deviceId);
        f("language", language);
        f("start", start);
        f("v", v);
        f("pluginVersion", pluginVersion);
    }
};

}  // namespace MorvekKit::RestAPI
