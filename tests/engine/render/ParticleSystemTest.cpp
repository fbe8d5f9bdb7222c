/*
 * Drives particle systems frame by frame and checks emission, lifetime, pausing, shapes and mesh
 * baking. MakeSystem gives each test a system whose particles stand still and live 10 seconds, so
 * a test sets speed or a shorter lifetime where it needs movement or death. Step advances time in
 * frames of 1/60 second, so 60 steps are one second.
 */
#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

using namespace Engine;

class Particles : public RenderFixture {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake, GameObject** out = nullptr) {
        auto* go = GameObject::Create("Fx");
        // The object stays inactive until the settings are in place, because activation is what
        // starts a system with playOnAwake set.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = playOnAwake;
        ps->main().startLifetime = 10;
        ps->main().startSpeed = 0;
        go->SetActive(true);
        if (out) *out = go;
        return ps;
    }
};

TEST_F(Particles, EmitGetAndSetParticles) {
    auto* ps = MakeSystem(false);
    ps->main().startSize = 40;
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying()) << "Emit does not start the system";

    std::vector<Particle> buf(3);
    EXPECT_EQ(ps->GetParticles(buf), 3) << "fills only the buffer";
    buf.resize(10);
    ASSERT_EQ(ps->GetParticles(buf), 5);
    EXPECT_EQ(buf[0].startSize, 40.0f);

    for (int i = 0; i < 5; ++i) {
        buf[i].position = Vector3(static_cast<float>(i), 0, 0);
        buf[i].rotation3D = Vector3(0, 0, 90);
        buf[i].startSize = 2;
    }
    // The buffer holds 10 entries, but the count argument limits the call to the first 4, which
    // replace the 5 live particles.
    ps->SetParticles(buf, 4);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[3].position, Vector3(3, 0, 0));
    // rotation() is the Z part of rotation3D.
    EXPECT_EQ(ps->particles()[3].rotation(), 90.0f);

    Step();  // emitted particles live on while the system is not playing
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(Particles, EmitStopsAtMaxParticles) {
    auto* ps = MakeSystem(false);
    ps->main().maxParticles = 21;
    ps->Emit(6);
    // 6 + 30 would be 36; the second call adds 15 and stops at the limit of 21. SetParticles is
    // held to the same limit.
    ps->Emit(30);
    EXPECT_EQ(ps->particleCount(), 21);
    ps->SetParticles(std::vector<Particle>(50));
    EXPECT_EQ(ps->particleCount(), 21);
}

TEST_F(Particles, PlaysOnActivationAndStopsOnRequest) {
    GameObject* go = nullptr;
    auto* ps = MakeSystem(true, &go);
    EXPECT_TRUE(ps->isPlaying());
    ps->emission().rateOverTime = 30;
    // One second at 30 per second gives about 30; the tolerance of 1 allows for rounding when
    // frame times add up.
    Step(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped()) << "particles live out";
    int n = ps->particleCount();
    Step(10);
    EXPECT_EQ(ps->particleCount(), n) << "no new ones";

    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "plays again on activation";
}

TEST_F(Particles, NonLoopingSystemEndsAfterItsDurationAndLastParticle) {
    auto* ps = MakeSystem(false);
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->main().startLifetime = 0.25f;
    ps->emission().rateOverTime = 20;
    ps->Play();
    // 31 frames are about 0.517 seconds, past the 0.5 second duration, but particles born in the
    // last 0.25 seconds are still alive.
    Step(31);  // just past the duration
    EXPECT_TRUE(ps->isPlaying()) << "until the last particle dies";
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    // 51 frames in all are 0.85 seconds, beyond the latest possible death at 0.5 + 0.25 = 0.75.
    Step(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, StandStillAtTimeScaleZeroAndWhilePaused) {
    auto* ps = MakeSystem(true);
    ps->main().startSpeed = 1;
    ps->shape().enabled = false;  // straight along +Z
    ps->Emit(1);
    Time::set_timeScale(0);
    // Scaled time does not advance, so the playing system neither moves its particle nor emits
    // another.
    Step(10);
    EXPECT_EQ(ps->particles()[0].position, Vector3::zero);
    EXPECT_EQ(ps->particleCount(), 1);
    Time::set_timeScale(1);
    Step(60);
    EXPECT_NEAR(ps->particles()[0].position.z, 1.0f, 1e-3f);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    Step(10);
    EXPECT_NEAR(ps->particles()[0].position.z, 1.0f, 1e-3f);
}

TEST_F(Particles, MeshShapeEmitsOnTheMeshSurface) {
    auto* ps = MakeSystem(false);
    auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
    ps->shape().shapeType = ParticleSystemShapeType::Mesh;
    ps->shape().mesh = quad;
    // The quad's normal points to -Z, so speed 2 becomes a Z velocity of -2.
    ps->main().startSpeed = 2;
    ps->Emit(50);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.position.z, 0.0f, 1e-5f);
        EXPECT_LE(std::abs(p.position.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(p.position.y), 0.5f + 1e-5f);
        EXPECT_NEAR(p.velocity.z, -2.0f, 1e-4f) << "along the face normal";
    }
}

TEST_F(Particles, SameSeedSameParticles) {
    auto* a = MakeSystem(false);
    auto* b = MakeSystem(false);
    a->shape().shapeType = b->shape().shapeType = ParticleSystemShapeType::Sphere;
    a->Emit(10);
    b->Emit(10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

TEST_F(Particles, BakeMeshMakesOneQuadPerParticle) {
    GameObject* go = nullptr;
    auto* ps = MakeSystem(false, &go);
    auto* r = go->AddComponent<ParticleSystemRenderer>();
    // The offset tells local from world baking: the plain bake ignores it, while the second one
    // with true adds it, turning x = -1 into 99.
    go->transform()->set_position({100, 0, 0});
    std::vector<Particle> list(2);
    list[0].position = {1, 2, 0};
    list[0].startSize = 4;
    list[0].startColor = Color::red;
    list[1].position = {-1, 0, 0};
    list[1].startSize = 2;
    list[1].set_rotation(90);
    ps->SetParticles(list);

    Mesh baked;
    r->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 8);
    EXPECT_EQ(baked.GetIndexCount(0), 12);
    ExpectNear(baked.vertices()[0], {-1, 0, 0});  // centre (1,2) minus half size 2
    ExpectNear(baked.vertices()[2], {3, 4, 0});
    EXPECT_EQ(baked.colors()[0], Color::red);
    // Corner 0 of the second quad sits at (-1, -1) from its centre; a turn of 90 degrees moves it
    // to (1, -1).
    ExpectNear(baked.vertices()[4], {-1 + 1, 0 - 1, 0});  // turned a quarter

    r->BakeMesh(baked, true);
    ExpectNear(baked.vertices()[0], {99, 0, 0});
    ps->Clear();
    r->BakeMesh(baked);
    EXPECT_EQ(baked.vertexCount(), 0);
}
