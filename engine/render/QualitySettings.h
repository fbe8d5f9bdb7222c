#pragma once
// Quality levels by name and the anti-aliasing sample count (0, 2, 4 or 8), kept in the current
// runtime's render world; the desktop back end renders with that many samples.
#include <string>
#include <vector>

namespace Engine {

struct QualityState {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level = 3;
    int antiAliasing = 0;
};

class QualitySettings {
public:
    static int antiAliasing();
    // 0, 2, 4 or 8; any other value is rounded down to one of those (with a warning).
    static void set_antiAliasing(int samples);
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped (with a warning).
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace Engine
