/*
 * Passes name lookups to Layers, builds masks from names and carries a mask through a field
 * visitor as one integer.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Layers.h"
#include "engine/formats/FieldVisitor.h"

namespace Engine {

int LayerMask::NameToLayer(const std::string& name) { return Layers::NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Layers::LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
    int mask = 0;
    for (const auto& n : layerNames) {
        int layer = Layers::NameToLayer(n);
        // Unknown names give -1, which cannot be shifted; layers 2 and 5 give 4 + 32 = 36.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void VisitField(FieldVisitor& f, const char* name, LayerMask& mask) {
    int v = mask.value();
    f.Value(name, v);
    mask.set_value(v);
}

}  // namespace Engine
