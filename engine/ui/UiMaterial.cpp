/*
 * Stores the kind as text and converts it back only when reading; an unknown word reports an error
 * and leaves kind_ unchanged.
 */
#include "engine/ui/UiMaterial.h"

namespace Engine {

void UiMaterial::Fields(FieldVisitor& f) {
    std::string kind = kind_ == UiMaterialKind::Grayscale ? "grayscale" : "default";
    f("kind", kind);
    if (!f.IsReading()) return;
    if (kind == "grayscale" || kind == "greyscale") kind_ = UiMaterialKind::Grayscale;
    else if (kind == "default") kind_ = UiMaterialKind::Default;
    else f.Error("kind", "unknown UI material kind '" + kind + "' (default or grayscale)");
}

Color UiMaterial::ToGray(const Color& c) {
    // The weights sum to 1, so white stays 1 while pure red gives 0.299.
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color(y, y, y, c.a);
}

}  // namespace Engine
