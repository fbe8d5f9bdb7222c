#pragma once
// A set of layers as a bit mask, and the layer names from the physics settings.
#include <initializer_list>
#include <string>

namespace Engine {

class FieldVisitor;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value_(mask) {}

    constexpr int value() const { return value_; }
    constexpr void set_value(int v) { value_ = v; }
    constexpr operator int() const { return value_; }

    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // The empty text for an unnamed layer or one outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> layerNames);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string(names)...});
    }

private:
    int value_ = 0;
};

// Authored as the plain mask number.
void VisitField(FieldVisitor& f, const char* name, LayerMask& mask);

}  // namespace Engine
