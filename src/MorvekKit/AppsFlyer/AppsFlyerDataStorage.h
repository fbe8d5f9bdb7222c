/*
 * Shares the conversion result between the callbacks that write it and the routine that polls it,
 * as static state with no instances.
 */
#pragma once
// What the first attribution service reported in this run.
#include <string>

namespace MorvekKit {

enum class AppsFlyerCallbackStates { NoCallback = 0, DataReceived = 1, DataError = 2 };

class AppsFlyerDataStorage {
public:
    AppsFlyerDataStorage() = delete;
    static inline std::string ReceivedData;
    static inline std::string ErrorText;
    static inline AppsFlyerCallbackStates State = AppsFlyerCallbackStates::NoCallback;
    static inline std::string AppsflyerId;
    // Going back to NoCallback is what lets a later Init wait again.
    static void Reset() {
        ReceivedData.clear();
        ErrorText.clear();
        State = AppsFlyerCallbackStates::NoCallback;
        AppsflyerId.clear();
    }
};

}  // namespace MorvekKit
