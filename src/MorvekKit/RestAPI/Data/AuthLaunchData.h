/*
 * Holds two version strings that a field visitor walks under the keys version and pluginVersion,
 * in that order.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct AuthLaunchData {
    std::string version;
    std::string pluginVersion;
    void Fields(Engine::FieldVisitor& f) {
        f("version", version);
        f("pluginVersion", pluginVersion);
    }
};

}  // namespace MorvekKit::RestAPI
