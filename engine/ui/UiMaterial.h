#pragma once
// How a graphic is shaded. The UI knows two kinds: the default (texture × colour) and a grey
// one (the luma of texture × colour, BT.601 weights). Authored as a record { "kind": "grayscale" }
// and assigned to a graphic by its path.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Engine {

enum class UiMaterialKind { Default = 0, Grayscale = 1 };

class UiMaterial final : public Asset {
public:
    UiMaterial() = default;
    explicit UiMaterial(UiMaterialKind kind) : kind_(kind) {}

    UiMaterialKind kind() const { return kind_; }
    void set_kind(UiMaterialKind k) { kind_ = k; }

    // "default" or "grayscale" (also "greyscale"); anything else is a load error.
    void Fields(FieldVisitor& f) override;

    // Luma of a colour, alpha kept.
    static Color ToGray(const Color& c);

private:
    UiMaterialKind kind_ = UiMaterialKind::Default;
};

}  // namespace Engine
