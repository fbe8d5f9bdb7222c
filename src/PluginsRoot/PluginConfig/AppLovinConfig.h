#pragma once
// The ad-mediation record of the kit's configuration: the SDK key and one ad unit per format
// and platform. The values are authored; the code holds none.
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace PluginsRoot {

struct AppLovinConfig {
    std::optional<std::string> SdkKey;
    std::string AdUnit_Rewarded_Android;
    std::string AdUnit_Interstitial_Android;
    std::string AdUnit_Rewarded_iOS;
    std::string AdUnit_Interstitial_iOS;
    std::string AdUnit_Banner_Android;
    std::string AdUnit_Banner_iOS;
    std::string AdUnit_AppOpen_Android;
    std::string AdUnit_AppOpen_iOS;

    void Fields(Engine::FieldVisitor& f) {
        f("SdkKey", SdkKey);
        f("AdUnit_Rewarded_Android", AdUnit_Rewarded_Android);
        f("AdUnit_Interstitial_Android", AdUnit_Interstitial_Android);
        f("AdUnit_Rewarded_iOS", AdUnit_Rewarded_iOS);
        f("AdUnit_Interstitial_iOS", AdUnit_Interstitial_iOS);
        f("AdUnit_Banner_Android", AdUnit_Banner_Android);
        f("AdUnit_Banner_iOS", AdUnit_Banner_iOS);
        f("AdUnit_AppOpen_Android", AdUnit_AppOpen_Android);
        f("AdUnit_AppOpen_iOS", AdUnit_AppOpen_iOS);
    }
};

}  // namespace PluginsRoot
