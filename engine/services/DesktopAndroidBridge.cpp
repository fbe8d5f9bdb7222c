/*
 * Answers each query at once with false, an empty string and a message naming the class and member
 * asked for; call arguments are ignored.
 */
#include "engine/services/DesktopAndroidBridge.h"

namespace Engine {

AndroidResult DesktopAndroidBridge::GetStaticField(const std::string& className, const std::string& fieldName) {
    return {false, "", "not on Android: " + className + "." + fieldName};
}

AndroidResult DesktopAndroidBridge::CallStatic(const std::string& className, const std::string& methodName,
                                               const std::vector<std::string>&, bool) {
    return {false, "", "not on Android: " + className + "." + methodName + "()"};
}

}  // namespace Engine
