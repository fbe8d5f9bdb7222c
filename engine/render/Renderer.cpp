/*
 * Manages a renderer's material slots, its world box, its stored fields and its place in the
 * render world. Shared access hands out the slots as they are, while material() and materials()
 * first replace foreign materials with copies and note these in own_, so later calls return the
 * same copies. OnEnable joins the current world, and OnDisable or the destructor leaves it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

ENGINE_REGISTER(Renderer, "Engine.Renderer").Base("Engine.Behaviour");

// OnDisable clears world_, so this acts only when the renderer is destroyed while still listed;
// without it the world would keep a dangling pointer.
Renderer::~Renderer() {
    if (world_) world_->Remove(this);
}

// Expects a non-null m: an expired entry locks to null and would match a null one. The entries are
// weak so that replaced copies can be freed.
bool Renderer::IsOwn(const std::shared_ptr<Material>& m) const {
    for (auto& w : own_)
        if (w.lock() == m) return true;
    return false;
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_[0] = std::move(m);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!IsOwn(materials_[0])) {
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        own_.push_back(materials_[0]);
    }
    return materials_[0];
}

void Renderer::set_material(std::shared_ptr<Material> m) {
    // Noted before the move below empties m.
    if (m) own_.push_back(m);
    set_sharedMaterial(std::move(m));
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (auto& m : materials_)
        if (m && !IsOwn(m)) {
            // Copies are made per slot, so two slots sharing one material end up with separate
            // copies.
            m = std::make_shared<Material>(*m);
            own_.push_back(m);
        }
    return materials_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> list) {
    for (auto& m : list)
        if (m) own_.push_back(m);
    materials_ = std::move(list);
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 mn = local.min(), mx = local.max();
    // Starts at a real corner rather than a default box, which could pull the world origin in.
    Bounds world(m.MultiplyPoint3x4(mn), Vector3::zero);
    // The bits of i choose the corner: 5 takes max x, min y and max z. All eight are needed
    // because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i)
        world.Encapsulate(m.MultiplyPoint3x4({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z}));
    return world;
}

void Renderer::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    // Authored materials are asset paths; run-time ones (copies) travel as hidden references.
    auto* ov = dynamic_cast<ObjectFieldVisitor*>(&f);
    if (!f.IsReading()) {
        std::vector<std::string> paths;
        bool runtime = false;
        for (auto& m : materials_) {
            paths.push_back(m ? m->path() : std::string());
            runtime = runtime || (m && m->path().empty());
        }
        f("materials", paths);
        if (runtime && ov) {
            size_t n = materials_.size();
            if (f.BeginList("materials@", n)) {
                for (auto& m : materials_) {
                    // Each slot gets an entry, null for asset materials, so positions match those
                    // in "materials".
                    Object* o = m && m->path().empty() ? m.get() : nullptr;
                    ov->Reference(nullptr, o, [](Object* x) { return x; });
                }
                f.EndList();
            }
        }
    } else {
        if (f.Has("materials")) {
            std::vector<std::string> paths;
            f("materials", paths);
            std::vector<std::shared_ptr<Material>> list(paths.size());
            for (size_t i = 0; i < paths.size(); ++i) {
                if (paths[i].empty()) continue;
                // An unchanged path keeps the material already in the slot instead of asking for
                // it again.
                if (i < materials_.size() && materials_[i] && materials_[i]->path() == paths[i]) list[i] = materials_[i];
                else list[i] = Resources::Load<Material>(paths[i]);
                if (!list[i]) f.Error("materials", "material not found: " + paths[i]);
            }
            materials_ = std::move(list);
        }
        // Must follow "materials", which replaces the whole list; this only fills in slots whose
        // reference resolves to a material.
        if (ov && f.Has("materials@")) {
            size_t n = 0;
            if (f.BeginList("materials@", n)) {
                if (materials_.size() < n) materials_.resize(n);
                for (size_t i = 0; i < n; ++i) {
                    Object* o = nullptr;
                    ov->Reference(nullptr, o, [](Object* x) -> Object* { return dynamic_cast<Material*>(x); });
                    if (auto* m = dynamic_cast<Material*>(o))
                        if (auto sp = m->weak_from_this().lock()) materials_[i] = sp;
                }
                f.EndList();
            }
        }
    }
    f("shadowCastingMode", shadowCastingMode_);
    f("receiveShadows", receiveShadows_);
}

void Renderer::OnEnable() {
    // Remembered so that the renderer leaves the world it joined, even if another runtime is
    // current by then.
    world_ = RenderWorld::Current();
    if (world_) world_->Add(this);
}

void Renderer::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

}  // namespace Engine
