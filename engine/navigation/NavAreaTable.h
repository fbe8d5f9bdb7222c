#pragma once
// Named navigation areas and their traversal costs. Detour keeps 16 filter bits per polygon, so
// areas are numbered 0-15; an area mask is one bit per area (bit i = area i).
#include <array>
#include <string>

namespace Engine {

class NavAreaTable {
public:
    static constexpr int kMaxAreas = 16;
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;

    NavAreaTable();

    // The built-in three: 0 "Walkable", 1 "Not Walkable", 2 "Jump" (cost 2); the rest unnamed, cost 1.
    void ResetDefaults();
    // Reads {"areas":[{"index":3,"name":"Stairs","cost":1}, ...]} over the defaults. False with the
    // reason in error (file missing, malformed, bad entry); good entries are kept.
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    bool LoadText(const std::string& jsonText, std::string* error = nullptr);

    // -1 when no area has that name.
    int Find(const std::string& name) const;
    const std::string& Name(int area) const;
    // 1 for an index out of range.
    float Cost(int area) const;
    // False for an index out of range or a cost below 1 (Detour's search needs costs of at least 1).
    bool Set(int area, const std::string& name, float cost);
    bool SetCost(int area, float cost);

private:
    struct Entry {
        std::string name;
        float cost = 1.0f;
    };
    std::array<Entry, kMaxAreas> entries_;
};

}  // namespace Engine
