/*
 * Covers material property storage and the way renderers share or copy materials. The first tests
 * use a bare Material; the RendererMaterials ones start from two renderers, a and b, that hold the
 * same shared material, so a change on a can be checked against b and against the original. Later
 * tests clone objects, measure bounds and count the renderers the world lists.
 */
#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

TEST(MaterialProperties, SetAndGetByNameWithDefaultsForMissingOnes) {
    Material m("Custom/Water");
    EXPECT_FALSE(m.HasProperty("_RefrColor"));
    // Reading a missing property still gives a value: black for a colour and 0 for a float, while
    // color() falls back to white.
    EXPECT_EQ(m.GetColor("_RefrColor"), Color::black);
    EXPECT_EQ(m.GetFloat("_Fill"), 0.0f);
    EXPECT_EQ(m.color(), Color::white);  // no "_Color" yet

    m.SetColor("_RefrColor", Color::red);
    m.SetFloat("_Fill", 0.25f);
    m.SetInt("_Mode", 3);
    m.SetVector("_Wave", Vector4(1, 2, 3, 4));
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.set_mainTexture(tex);
    m.set_color(Color::green);

    EXPECT_TRUE(m.HasProperty("_RefrColor"));
    EXPECT_TRUE(m.HasProperty("_Fill"));
    EXPECT_TRUE(m.HasProperty("_Wave"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.GetColor("_RefrColor"), Color::red);
    EXPECT_EQ(m.GetFloat("_Fill"), 0.25f);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetVector("_Wave").w, 4.0f);
    EXPECT_EQ(m.mainTexture(), tex);
    EXPECT_EQ(m.GetColor("_Color"), Color::green);
    EXPECT_EQ(m.shaderName(), "Custom/Water");

    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    m.DisableKeyword("_EMISSION");
    EXPECT_TRUE(m.shaderKeywords().empty());
}

TEST(MaterialProperties, CopyIsIndependent) {
    Material m;
    m.set_name("Wall");
    m.SetFloat("_Fill", 1);
    // The copy takes the values but gets its own name suffix, an empty path and a new instance ID,
    // and a write to it must not reach the source.
    Material copy(m);
    copy.SetFloat("_Fill", 0);
    EXPECT_EQ(m.GetFloat("_Fill"), 1.0f);
    EXPECT_EQ(copy.name(), "Wall (Instance)");
    EXPECT_TRUE(copy.path().empty());
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
}

class RendererMaterials : public RenderFixture {
protected:
    void SetUp() override {
        shared = std::make_shared<Material>();
        shared->set_name("Water");
        shared->SetColor("_RefrColor", Color::blue);
        a = Make<MeshRenderer>("A", &goA);
        b = Make<MeshRenderer>("B");
        a->set_sharedMaterial(shared);
        b->set_sharedMaterial(shared);
    }
    std::shared_ptr<Material> shared;
    GameObject* goA = nullptr;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(RendererMaterials, MaterialIsAPerRendererCopyMadeOnFirstAccess) {
    // The first material() call swaps a private copy into this renderer; later calls return that
    // copy, so comparing pointers is enough to prove it was made once.
    auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "copied once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy replaces the shared one on this renderer";
    own->SetColor("_RefrColor", Color::red);
    EXPECT_EQ(shared->GetColor("_RefrColor"), Color::blue);
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(RendererMaterials, AssignedMaterialIsNotCopiedAgain) {
    auto mine = std::make_shared<Material>();
    a->set_material(mine);
    EXPECT_EQ(a->material(), mine);
    // Assigning through set_sharedMaterial makes the slot shared again, so the next material()
    // call has to copy it.
    a->set_sharedMaterial(shared);
    EXPECT_NE(a->material(), shared);
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlot) {
    auto second = std::make_shared<Material>();
    // The null slot must stay in place as null, so that list positions still match the slots.
    a->set_sharedMaterials({shared, second, nullptr});
    auto list = a->materials();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[0], shared);
    EXPECT_NE(list[1], second);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(a->materials(), list);
}

TEST_F(RendererMaterials, NoMaterialGivesNull) {
    auto* r = Make<MeshRenderer>("Bare");
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
}

TEST_F(RendererMaterials, InstantiateSharesRunTimeMaterialsAndMeshes) {
    auto* filter = goA->AddComponent<MeshFilter>();
    auto built = std::make_shared<Mesh>();
    built->set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    built->SetTriangles({0, 1, 2}, 0);
    filter->set_sharedMesh(built);
    // Taken before the clone is made, so the renderer of goA already holds its own copy. The clone
    // then starts with that same pointer and gets a separate material once material() is called on
    // it.
    auto own = a->material();

    GameObject* copy = Instantiate(goA);
    ASSERT_NE(copy, nullptr);
    auto* r = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial(), own);
    EXPECT_NE(r->material(), own) << "the clone makes its own copy when asked";
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), built);
}

TEST_F(RendererMaterials, PrimitiveMeshesTravelByName) {
    auto* filter = goA->AddComponent<MeshFilter>();
    // Both sides are compared with the mesh the world hands out, so Primitive has to return the
    // same object for repeated calls with the same type.
    filter->set_sharedMesh(world->Primitive(PrimitiveType::Sphere));
    GameObject* copy = Instantiate(goA);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), world->Primitive(PrimitiveType::Sphere));
}

TEST_F(RendererMaterials, BoundsFollowTheTransform) {
    auto* filter = goA->AddComponent<MeshFilter>();
    filter->set_sharedMesh(world->Primitive(PrimitiveType::Cube));
    goA->transform()->set_position({10, 0, 0});
    goA->transform()->set_localScale({2, 4, 2});
    Bounds bw = a->bounds();
    ExpectNear(bw.center(), {10, 0, 0});
    ExpectNear(bw.size(), {2, 4, 2});
    // The bounds are axis-aligned, so turning the 2 by 2 footprint by 45 degrees widens it to its
    // diagonal, 2 * sqrt(2), about 2.83.
    goA->transform()->set_rotation(Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(a->bounds().size().x, 2 * std::sqrt(2.0f), 1e-3f);
}

TEST_F(RendererMaterials, OnlyEnabledRenderersOnActiveObjectsAreInTheWorld) {
    EXPECT_EQ(world->renderers().size(), 2u);
    a->set_enabled(false);
    EXPECT_EQ(world->renderers().size(), 1u);
    a->set_enabled(true);
    goA->SetActive(false);
    EXPECT_EQ(world->renderers().size(), 1u);
    goA->SetActive(true);
    Object::Destroy(goA);
    // Destroy is followed by a frame before the count is read, so the test does not ask for
    // removal inside the call.
    Step();
    EXPECT_EQ(world->renderers().size(), 1u);
    EXPECT_EQ(world->renderers()[0], b);
}
