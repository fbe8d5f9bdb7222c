#pragma once
// Asset fields of render components. Authored data names an asset by its path; an asset made at
// run time (a per-renderer material copy, a built mesh) has none, so copies (Instantiate) carry
// it as a reference in a hidden "<name>@" member instead, and the copy shares it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/FieldTree.h"
#include "engine/formats/FieldVisitor.h"

namespace Engine::detail {

// key: how the asset is written (its path, or "" when it has none); load: a key back to an asset.
template <class T>
void VisitRenderAsset(FieldVisitor& f, const char* name, std::shared_ptr<T>& asset,
                      const std::function<std::string(const T&)>& key,
                      const std::function<std::shared_ptr<T>(const std::string&)>& load) {
    const std::string hidden = std::string(name) + "@";
    auto* ov = dynamic_cast<ObjectFieldVisitor*>(&f);
    if (!f.IsReading()) {
        std::string k = asset ? key(*asset) : std::string();
        f.Value(name, k);
        if (asset && k.empty() && ov) {
            Object* target = asset.get();
            ov->Reference(hidden.c_str(), target, [](Object* o) { return o; });
        }
        return;
    }
    bool hasKey = f.Has(name);
    bool hasHidden = ov && f.Has(hidden.c_str());
    if (!hasKey && !hasHidden) return;  // absent: keep the value
    std::string k;
    if (hasKey) f.Value(name, k);
    if (!k.empty()) {
        if (!asset || key(*asset) != k) {
            asset = load(k);
            if (!asset) f.Error(name, "asset not found: " + k);
        }
        return;
    }
    Object* target = nullptr;
    if (hasHidden) ov->Reference(hidden.c_str(), target, [](Object* o) -> Object* { return dynamic_cast<T*>(o); });
    auto* typed = dynamic_cast<T*>(target);
    asset = typed ? typed->weak_from_this().lock() : nullptr;
}

}  // namespace Engine::detail
