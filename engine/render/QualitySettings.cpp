/*
 * Reads and changes the quality state of the current render world. Getters go through Read(),
 * which falls back to constant defaults, while setters correct the value, warn if it changed, and
 * store it only when a world exists.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

namespace {
const QualityState& Read() {
    static const QualityState defaults;
    auto* w = RenderWorld::Current();
    return w ? w->quality() : defaults;
}
}  // namespace

int QualitySettings::antiAliasing() { return Read().antiAliasing; }

void QualitySettings::set_antiAliasing(int samples) {
    // Picks the largest step not above the request: 6 becomes 4, while 1 and negatives become 0.
    int valid = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    if (valid != samples)
        Debug::LogWarning("QualitySettings.antiAliasing: " + std::to_string(samples) + " is not 0, 2, 4 or 8; using " +
                          std::to_string(valid));
    if (auto* w = RenderWorld::Current()) w->quality().antiAliasing = valid;
}

std::vector<std::string> QualitySettings::names() { return Read().names; }

int QualitySettings::GetQualityLevel() { return Read().level; }

void QualitySettings::SetQualityLevel(int index, bool) {
    int count = static_cast<int>(Read().names.size());
    // With the six default names, 9 becomes 5 and -2 becomes 0.
    int valid = index < 0 ? 0 : (index >= count ? count - 1 : index);
    if (valid != index)
        Debug::LogWarning("QualitySettings.SetQualityLevel: no level " + std::to_string(index) + "; using " +
                          std::to_string(valid));
    if (auto* w = RenderWorld::Current()) w->quality().level = valid;
}

}  // namespace Engine
