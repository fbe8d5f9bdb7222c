#pragma once
// Calls into the Android platform's own classes (static fields and methods, the current activity).
#include <string>
#include <vector>

namespace Engine {

struct AndroidResult {
    bool ok = false;
    std::string value;  // the field's or the call's result as text
    std::string error;  // why it failed
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    virtual bool IsAndroid() const = 0;
    virtual AndroidResult GetStaticField(const std::string& className, const std::string& fieldName) = 0;
    // withCurrentActivity: the application's current activity is passed before the arguments.
    virtual AndroidResult CallStatic(const std::string& className, const std::string& methodName,
                                     const std::vector<std::string>& arguments = {}, bool withCurrentActivity = false) = 0;
};

}  // namespace Engine
