/*
 * Turns ad formats and consent states into fixed texts; the returned pointers refer to string
 * literals, so callers must not free them.
 */
#include "engine/services/IAdvertisements.h"

namespace Engine {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
        case AdFormat::AppOpen: return "AppOpen";
    }
    // Reached only by a value outside the named formats, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(ConsentDialogState state) {
    switch (state) {
        case ConsentDialogState::Unknown: return "Unknown";
        case ConsentDialogState::Applies: return "Applies";
        case ConsentDialogState::DoesNotApply: return "DoesNotApply";
    }
    return "Unknown";
}

}  // namespace Engine
