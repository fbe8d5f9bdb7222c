#pragma once
// Layer names (0-31) and tags, set from the physics settings asset; the loader and the game
// resolve names through here.
#include <array>
#include <string>
#include <vector>

namespace Engine {

class Layers {
public:
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    static void ResetDefaults();
    static void SetTags(std::vector<std::string> tags);
    static const std::vector<std::string>& Tags();
};

}  // namespace Engine
