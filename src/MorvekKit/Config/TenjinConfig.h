/*
 * Holds the Tenjin switch and keys; SDK_Key reads the Android key, and an unset one becomes an
 * empty string, which CheckConfigValid rejects while Tenjin is enabled.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct TenjinConfig {
    bool EnableTenjin = false;
    std::optional<std::string> Android_SDKKey;
    std::optional<std::string> IOS_SDKKey;
    std::string SDK_Key() const { return Android_SDKKey.value_or(""); }
    void Fields(Engine::FieldVisitor& f) {
        f("EnableTenjin", EnableTenjin);
        f("Android_SDKKey", Android_SDKKey);
        f("IOS_SDKKey", IOS_SDKKey);
    }
};

}  // namespace MorvekKit
