#pragma once
// What an animator layer plays now (or next, during a transition). Empty (all zero) when nothing.
#include <string_view>

namespace Engine {

// The hash animators use for state, path and tag names (CRC-32 of the UTF-8 text).
int AnimatorHash(std::string_view text);

struct AnimatorStateInfo {
    int fullPathHash = 0;   // "Base Layer.Attack.Bite"
    int shortNameHash = 0;  // "Bite"
    int tagHash = 0;
    // Whole loops count: 2.25 is a quarter into the third pass. Neither wrapped nor clamped.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    float speed = 0;   // the state's own speed
    float speedMultiplier = 0;  // the animator's speed
    bool loop = false;

    // True for the short name or the full path ("Layer.Machine.State").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    bool empty() const { return fullPathHash == 0 && shortNameHash == 0; }
};

}  // namespace Engine
