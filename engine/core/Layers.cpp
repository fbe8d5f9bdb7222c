/*
 * Keeps one process-wide table of layer names and tags behind static calls. Names sit in 32 fixed
 * slots indexed by layer number, and out-of-range numbers read as empty or are ignored when set.
 */
#include "engine/core/Layers.h"

namespace Engine {

namespace {
struct LayerTable {
    std::array<std::string, 32> names;
    std::vector<std::string> tags;
    LayerTable() { Defaults(); }
    void Defaults() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        names[8] = "InteractiveObject";
        tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    }
};
// Built on first use, so callers need no set-up call to see the defaults.
LayerTable& Table() {
    static LayerTable t;
    return t;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    auto& n = Table().names;
    // Unnamed slots hold an empty string, so without the empty check a lookup of "" would return
    // 3, the first unnamed default slot.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}
std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Table().names[static_cast<size_t>(layer)];
}
void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer <= 31) Table().names[static_cast<size_t>(layer)] = name;
}
void Layers::ResetDefaults() { Table().Defaults(); }
void Layers::SetTags(std::vector<std::string> tags) { Table().tags = std::move(tags); }
const std::vector<std::string>& Layers::Tags() { return Table().tags; }

}  // namespace Engine
