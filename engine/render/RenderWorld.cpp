/*
 * Keeps the lists of enabled cameras, lights, renderers and particle systems and answers the
 * questions drawing asks of them. The lists hold plain pointers that own nothing, so a component
 * must be removed before it dies. Each frame OnInput drops expired debug lines and OnAnimate
 * advances the particles.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {
// A repeated Add keeps the item's first place, so enable order holds.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// Removing an item that is not listed does nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

RenderWorld::RenderWorld() = default;
RenderWorld::~RenderWorld() = default;

RenderWorld* RenderWorld::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<RenderWorld>() : nullptr;
}

void RenderWorld::SetScreenSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void RenderWorld::OnInput() {
    double now = Time::unscaledTime();
    // A line whose end time equals the current time goes too.
    debugLines_.erase(std::remove_if(debugLines_.begin(), debugLines_.end(),
                                     [now](const DebugLine& l) { return l.until <= now; }),
                      debugLines_.end());
}

void RenderWorld::OnAnimate(float dt) {
    auto list = particles_;  // a system may disable another while it runs
    // The copy keeps the loop valid while particles_ changes. Each pointer is looked up in the
    // live list before use, as an earlier system may have removed it; one added meanwhile waits
    // for the next step.
    for (ParticleSystem* p : list)
        if (std::find(particles_.begin(), particles_.end(), p) != particles_.end())
            Runtime::Guard("particles", p, [&] { p->Simulate(dt); });
}

std::vector<Camera*> RenderWorld::CamerasByDepth() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

std::vector<Light*> RenderWorld::LightsFor(const Vector3& eye, size_t max) const {
    std::vector<Light*> drawn;
    for (Light* l : lights_)
        if (l->type() != LightType::Area) drawn.push_back(l);
    if (drawn.size() <= max) return drawn;
    // Rank by how far the eye is from falling outside each light; directional lights reach everywhere.
    std::vector<std::pair<float, size_t>> rank;
    for (size_t i = 0; i < drawn.size(); ++i) {
        Light* l = drawn[i];
        // Lower keys win. With two slots, a directional light, a point light 10 away with range 12
        // (key -2) and one 3 away with range 4 (key -1), the first two are kept.
        float key = l->type() == LightType::Directional
                        ? -Mathf::Infinity
                        : Vector3::Distance(eye, l->transform()->position()) - l->range();
        rank.push_back({key, i});
    }
    std::stable_sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rank.resize(max);
    // The index sort puts the chosen lights back in enable order, so a change of rank among them
    // does not reorder the result.
    std::sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Light*> out;
    for (auto& r : rank) out.push_back(drawn[r.second]);
    return out;
}

// Made on first request and then kept by the world. Callers share the mesh, so editing it changes
// it for all of them.
std::shared_ptr<Mesh> RenderWorld::Primitive(PrimitiveType type) {
    auto& slot = primitives_[static_cast<size_t>(type)];
    if (!slot) slot = Mesh::CreatePrimitive(type);
    return slot;
}

void RenderWorld::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderWorld::Remove(Camera* c) { Erase(cameras_, c); }
void RenderWorld::Add(Light* l) { AddOnce(lights_, l); }
void RenderWorld::Remove(Light* l) { Erase(lights_, l); }
void RenderWorld::Add(Renderer* r) { AddOnce(renderers_, r); }
void RenderWorld::Remove(Renderer* r) { Erase(renderers_, r); }
void RenderWorld::Add(ParticleSystem* p) { AddOnce(particles_, p); }
void RenderWorld::Remove(ParticleSystem* p) { Erase(particles_, p); }

}  // namespace Engine
