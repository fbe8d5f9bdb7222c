/*
 * Turns text into a CRC-32 hash through a lookup table, and answers name and tag queries by
 * comparing that hash with the ones stored in the state info.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
}  // namespace

int AnimatorHash(std::string_view text) {
    // Built once, on the first call, and reused by later ones.
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : text) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // An empty info holds zero hashes, which a name hashing to 0 would otherwise match.
    if (empty()) return false;
    int h = AnimatorHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return !empty() && AnimatorHash(tag) == tagHash; }

}  // namespace Engine
