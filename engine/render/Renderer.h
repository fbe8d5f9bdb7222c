#pragma once
// Base of everything drawn: the materials (one per sub-mesh), shared or copied per renderer,
// and the world bounds. Shadow settings are accepted from authored data and not drawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace Engine {

class Mesh;
class RenderWorld;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material, made on first access; null without one.
    std::shared_ptr<Material> material();
    // Assigned as this renderer's own material (not copied again on access).
    void set_material(std::shared_ptr<Material> m);
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> m);

    // World-space box around what is drawn.
    Bounds bounds() const;
    virtual Bounds localBounds() const = 0;
    // The mesh the back end draws, if any.
    virtual std::shared_ptr<Mesh> drawnMesh() const { return nullptr; }
    // We never batch static meshes, so sub-meshes always keep their own index lists.
    bool isPartOfStaticBatch() const { return false; }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOwn(const std::shared_ptr<Material>& m) const;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> own_;
    int shadowCastingMode_ = 1;
    bool receiveShadows_ = true;
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
