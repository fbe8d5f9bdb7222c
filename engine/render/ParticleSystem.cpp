/*
 * Emits and moves particles on the CPU. OnEnable joins the current render world, if there is one,
 * and may start playback; Simulate then ages and moves the live particles, drops the dead ones,
 * and adds new ones through Emit and EmitOne. Three flags steer this: playing_ while the system
 * runs, emitting_ while it may still produce particles by itself, and paused_, which makes
 * Simulate do nothing. A system that does not loop stops emitting at its duration but keeps
 * playing until its last particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

ENGINE_REGISTER(ParticleSystem, "Engine.ParticleSystem")
    .Base("Engine.Behaviour")
    .OpWith("Play", ArgKind::None, [](ParticleSystem& p, const OpArg&) { p.Play(); })
    .OpWith("Stop", ArgKind::None, [](ParticleSystem& p, const OpArg&) { p.Stop(); })
    .Op("Emit", &ParticleSystem::Emit);

namespace {
constexpr float kGravity = -9.81f;
}

void ParticleMainModule::Fields(FieldVisitor& f) {
    f("duration", duration);
    f("loop", loop);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("startRotation3D", startRotation3D);
    f("gravityModifier", gravityModifier);
    f("simulationSpeed", simulationSpeed);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles);
    f("simulationSpace", simulationSpace);
}

void ParticleEmissionModule::Fields(FieldVisitor& f) {
    f("enabled", enabled);
    f("rateOverTime", rateOverTime);
}

void ParticleShapeModule::Fields(FieldVisitor& f) {
    f("enabled", enabled);
    f("shapeType", shapeType);
    f("radius", radius);
    f("angle", angle);
    f("position", position);
    f("scale", scale);
    MeshFilter::VisitMesh(f, "mesh", mesh);
}

ParticleSystem::ParticleSystem() : rng_(seed_) {}

ParticleSystem::~ParticleSystem() {
    if (world_) world_->Remove(this);
}

template <class Fn>
void ParticleSystem::ForSystems(bool withChildren, Fn fn) {
    // Without a game object there is no hierarchy to search, so the call falls back to this system
    // alone.
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        // Resuming keeps time_ and the emission carry; only a fresh start resets them. A system
        // that has finished emitting but still has live particles counts as playing, so Play
        // leaves it alone.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        p.playing_ = true;
        p.emitting_ = true;
        p.time_ = 0;
        p.emitCarry_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        // A stopped system must not become paused, or Simulate would freeze its leftover
        // particles.
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
        p.time_ = 0;
        p.emitCarry_ = 0;
        // With any other behaviour the live particles stay, and Simulate lets them run out.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

void ParticleSystem::EmitOne() {
    // A negative limit counts as zero. At the limit the particle is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= std::max(main_.maxParticles, 0)) return;
    Vector3 pos, dir = Vector3::forward;
    auto randomDirection = [this] {
        // Picking z evenly and deriving r from it spreads directions evenly over the sphere; z 0.6
        // gives r 0.8.
        float z = 2 * Random01() - 1, phi = 2 * Mathf::PI * Random01(), r = std::sqrt(std::max(0.0f, 1 - z * z));
        return Vector3(r * std::cos(phi), r * std::sin(phi), z);
    };
    if (shape_.enabled) {
        switch (shape_.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                dir = randomDirection();
                if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root keeps the density even through the volume: a draw of 0.125 lands
                // at half the radius, inside which lies one eighth of the volume.
                pos = dir * (shape_.radius * std::cbrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Cone: {
                float a = 2 * Mathf::PI * Random01(), r = std::sqrt(Random01());
                Vector3 p(std::cos(a) * r, std::sin(a) * r, 0);
                pos = p * shape_.radius;
                // The tilt grows with the distance from the axis, up to the full angle at the rim;
                // the clamp at 89 avoids the tangent's blow-up near 90 degrees.
                float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                dir = Vector3(p.x * spread, p.y * spread, 1).normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = Vector3::Scale(Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f), shape_.scale);
                break;
            case ParticleSystemShapeType::Circle: {
                float a = 2 * Mathf::PI * Random01();
                dir = Vector3(std::cos(a), std::sin(a), 0);
                pos = dir * (shape_.radius * std::sqrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Mesh: {
                const Mesh* m = shape_.mesh.get();
                if (!m || m->vertexCount() == 0) break;
                std::vector<int> tris = m->triangles();
                const auto& v = m->vertices();
                if (tris.size() < 3) {
                    size_t i = std::min(v.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(v.size())));
                    pos = v[i];
                    if (i < m->normals().size()) dir = m->normals()[i];
                    break;
                }
                // min guards against rounding up to one past the last triangle. The choice is by
                // index, so small triangles are hit as often as large ones.
                size_t t = std::min(tris.size() / 3 - 1, static_cast<size_t>(Random01() * static_cast<float>(tris.size() / 3)));
                const Vector3 &a = v[tris[t * 3]], &b = v[tris[t * 3 + 1]], &c = v[tris[t * 3 + 2]];
                float u = Random01(), w = Random01();
                // Folds points from the far half of the parallelogram back into the triangle: 0.8
                // and 0.7 become 0.2 and 0.3.
                if (u + w > 1) {
                    u = 1 - u;
                    w = 1 - w;
                }
                pos = a + (b - a) * u + (c - a) * w;
                Vector3 n = Vector3::Cross(b - a, c - a).normalized();
                // A triangle without area has no usable normal, so dir stays forward.
                if (n != Vector3::zero) dir = n;
                pos = Vector3::Scale(pos, shape_.scale);
                break;
            }
        }
        pos += shape_.position;
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * main_.startSpeed;
    // World particles are converted once at birth and then no longer follow the object; local ones
    // stay in its space.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * main_.startSpeed;
    }
    p.rotation3D = main_.startRotation3D;
    p.startSize = main_.startSize;
    p.startColor = main_.startColor;
    p.startLifetime = main_.startLifetime;
    p.remainingLifetime = main_.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float t) {
    if (paused_ || t <= 0) return;
    float dt = t * std::max(main_.simulationSpeed, 0.0f);
    Vector3 gravity(0, kGravity * main_.gravityModifier, 0);
    // Local particles are stored in object space, so the world's down direction must be turned
    // into that space.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject())
        gravity = transform()->InverseTransformDirection(gravity);
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    if (!playing_) return;
    if (emitting_) {
        float emitTime = dt;
        // Only the part of the step inside the duration emits: at time 4.9 of 5 with dt 0.3, that
        // is 0.1.
        if (!main_.loop) emitTime = std::min(dt, std::max(main_.duration - time_, 0.0f));
        time_ += dt;
        if (emission_.enabled && emission_.rateOverTime > 0) {
            // The fraction carries over to the next step: rate 10 and dt 0.25 give 2.5, so 2 are
            // emitted and 0.5 waits; the next such step emits 3.
            emitCarry_ += emission_.rateOverTime * emitTime;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (main_.duration > 0 && time_ >= main_.duration) {
            if (main_.loop) time_ = std::fmod(time_, main_.duration);
            else {
                time_ = main_.duration;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // Fills only the slots the caller has already made; out is never resized.
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& list, int size) {
    // A negative size means the whole list.
    size_t n = size < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(size));
    n = std::min(n, static_cast<size_t>(std::max(main_.maxParticles, 0)));
    particles_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    f("main", main_);
    f("emission", emission_);
    f("shape", shape_);
    f("randomSeed", seed_);
    // Restarts the random sequence, so the same seed gives the same draws after loading.
    if (f.IsReading()) rng_.seed(seed_);
}

void ParticleSystem::OnEnable() {
    // Remembered so that removal goes to the world joined here, even if the current one changes.
    world_ = RenderWorld::Current();
    if (world_) world_->Add(this);
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (world_) world_->Remove(this);
    // Cleared so that the destructor does not remove the system a second time.
    world_ = nullptr;
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Engine
