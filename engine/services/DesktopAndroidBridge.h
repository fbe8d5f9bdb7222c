#pragma once
#include <string>
#include <vector>

#include "engine/services/IAndroidBridge.h"

namespace Engine {

// Every platform but Android: each query fails with "not on Android".
class DesktopAndroidBridge final : public IAndroidBridge {
public:
    bool IsAndroid() const override { return false; }
    AndroidResult GetStaticField(const std::string& className, const std::string& fieldName) override;
    AndroidResult CallStatic(const std::string& className, const std::string& methodName,
                             const std::vector<std::string>& arguments = {}, bool withCurrentActivity = false) override;
};

}  // namespace Engine
