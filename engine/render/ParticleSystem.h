#pragma once
// Simple CPU particles: emission over time from a shape (sphere, hemisphere, cone, box, circle or
// a mesh's surface), constant speed with gravity, fixed size and colour, and a lifetime. Plays
// when its object is activated (playOnAwake), stops and clears when deactivated. Particles
// emitted with Emit() live and move whether or not the system is playing.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class Mesh;
class RenderWorld;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Mesh = 6, Circle = 10 };

struct Particle {
    Vector3 position;   // in the simulation space
    Vector3 velocity;
    Vector3 rotation3D;  // Euler degrees
    float startSize = 1.0f;
    Color startColor = Color::white;
    float remainingLifetime = 1.0f;
    float startLifetime = 1.0f;
    // The Z rotation, as flat particles use it.
    float rotation() const { return rotation3D.z; }
    void set_rotation(float degrees) { rotation3D.z = degrees; }
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    Vector3 startRotation3D;  // Euler degrees
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    void Fields(FieldVisitor& f);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    void Fields(FieldVisitor& f);
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vector3 position;
    Vector3 scale = Vector3::one;  // box size
    std::shared_ptr<Mesh> mesh;    // emission from the mesh's surface, along its normals
    void Fields(FieldVisitor& f);
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMainModule& main() { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    ParticleShapeModule& shape() { return shape_; }

    // Children's particle systems follow when withChildren.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles at once (up to maxParticles), playing or not.
    void Emit(int count);
    // Advances by t seconds (as a frame does).
    void Simulate(float t);

    // True from Play until Stop, or until a non-looping system's duration is over and its last
    // particle died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Fills out (up to its size) and returns how many were written.
    int GetParticles(std::vector<Particle>& out) const;
    // All live particles.
    const std::vector<Particle>& particles() const { return particles_; }
    // Replaces the live particles by the first size of list (all when size < 0), at most maxParticles.
    void SetParticles(const std::vector<Particle>& list, int size = -1);

    uint32_t randomSeed() const { return seed_; }
    void set_randomSeed(uint32_t s) { seed_ = s; rng_.seed(s); }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmitOne();
    template <class Fn>
    void ForSystems(bool withChildren, Fn fn);
    float Random01();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t seed_ = 1;
    std::mt19937 rng_;
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
