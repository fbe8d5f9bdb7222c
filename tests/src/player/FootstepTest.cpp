// Footstep surfaces: the lookup order of an asset's entries, the footstep controller's
// silencing and the volumes that force a surface.
#include <memory>
#include <string>
#include <vector>

#include "Amble/FootstepAsset.h"
#include "Amble/FootstepController.h"
#include "Amble/FootstepOverride.h"
#include "Amble/SetStapleFootstep.h"
#include "Amble/SetWoodFootstep.h"
#include "PlayerFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/render/Texture2D.h"

namespace PlayerTest {
namespace {

using Amble::FootstepAsset;

// Makes an entry with no clips, materials or textures; a test can recognise it by its name alone.
FootstepAsset::Data Entry(const std::string& name) {
    FootstepAsset::Data d;
    d.name = name;
    d.footstepSoundId = "footstep_" + name;
    return d;
}

// Gives the lookup tests one asset whose entries are linked to materials, to textures or to
// nothing. Hits are made by hand, so a test can choose collider, triangle and point without
// casting a ray.
class FootstepLookupTest : public PlayerFixture {
protected:
    FootstepLookupTest() {
        wood = std::make_shared<Engine::Material>();
        tile = std::make_shared<Engine::Material>();
        carpet = std::make_shared<Engine::Material>();
        plain = std::make_shared<Engine::Material>();
        grassTexture = std::make_shared<Engine::Texture2D>(2, 2);
        stoneTexture = std::make_shared<Engine::Texture2D>(2, 2);
        asset = std::make_shared<FootstepAsset>();
        asset->defaultFootstepsName = "concrete";
        asset->footsteps = {Entry("concrete"), Entry("wood"),  Entry("tile"),    Entry("carpet"),
                            Entry("grass"),    Entry("stone"), Entry("Swimming")};
        // The indices follow the order of the list above: 1 to 3 are wood, tile and carpet, 4 and
        // 5 are grass and stone. Inserting an entry there shifts these links.
        asset->footsteps[1].linkedMaterials = {wood};
        asset->footsteps[2].linkedMaterials = {tile};
        asset->footsteps[3].linkedMaterials = {carpet};
        asset->footsteps[4].linkedTextures = {grassTexture};
        asset->footsteps[5].linkedTextures = {stoneTexture};
    }

    Engine::GameObject* Box(const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::BoxCollider>();
        return go;
    }
    // The object must already have a collider, since the lookup starts from the hit's collider. A
    // triangle of -1 stands for a hit that names no triangle.
    Engine::RaycastHit HitOn(Engine::GameObject* go, int triangle = -1, Vector3 point = Vector3::zero) {
        Engine::RaycastHit hit;
        hit.set_collider(go->GetComponent<Engine::Collider>());
        hit.set_triangleIndex(triangle);
        hit.set_point(point);
        return hit;
    }
    // Turns a missing entry into readable text, so that a failed comparison prints a name instead
    // of dereferencing null.
    std::string Looked(const Engine::RaycastHit& hit) {
        FootstepAsset::Data* d = asset->GetData(hit);
        return d ? d->name : "(none)";
    }

    std::shared_ptr<Engine::Material> wood, tile, carpet, plain;
    std::shared_ptr<Engine::Texture2D> grassTexture, stoneTexture;
    std::shared_ptr<FootstepAsset> asset;
};

TEST_F(FootstepLookupTest, OverrideMaterialTextureAndDefaultInTheirOrder) {
    Load();
    // The material says wood and the override says carpet, so this object shows which of the two
    // wins.
    auto* overridden = Box("Overridden");
    overridden->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(wood);
    overridden->AddComponent<Amble::FootstepOverride>()->footstepOverrideName = "carpet";

    // No entry is called marble. The override must then be passed over and the tile material must
    // decide, not the default.
    auto* unknownOverride = Box("UnknownOverride");
    unknownOverride->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(tile);
    unknownOverride->AddComponent<Amble::FootstepOverride>()->footstepOverrideName = "marble";

    // This material is linked to no entry itself, but its main texture is linked to grass, so the
    // lookup has to go one stage further.
    auto* textured = Box("Textured");
    auto texturedMaterial = std::make_shared<Engine::Material>();
    texturedMaterial->set_mainTexture(grassTexture);
    textured->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(texturedMaterial);

    auto* unlinked = Box("Unlinked");
    unlinked->AddComponent<Engine::MeshRenderer>()->set_sharedMaterial(plain);

    auto* bare = Box("Bare");

    struct Case {
        Engine::GameObject* object;
        const char* expected;
    };
    for (const Case& c : {Case{overridden, "carpet"}, Case{unknownOverride, "tile"}, Case{textured, "grass"},
                          Case{unlinked, "concrete"}, Case{bare, "concrete"}})
        EXPECT_EQ(Looked(HitOn(c.object)), c.expected) << c.object->name();
}

TEST_F(FootstepLookupTest, AHitTriangleSelectsItsSubMeshMaterial) {
    Load();
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->set_vertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)});
    // The number of lists is set first, because SetTriangles addresses them by index.
    mesh->set_subMeshCount(3);
    const int counts[] = {30, 60, 30};
    for (int s = 0; s < 3; ++s) {
        std::vector<int> indices;
        // The counts are indices, three to a triangle: 30, 60 and 30 give 10, 20 and 10 triangles.
        // All of them reuse the same three vertices, since the lookup depends on a triangle's
        // number and not on its shape.
        for (int i = 0; i < counts[s] / 3; ++i) indices.insert(indices.end(), {0, 1, 2});
        ASSERT_TRUE(mesh->SetTriangles(indices, s));
    }
    auto* go = Engine::GameObject::Create("Stairs");
    go->AddComponent<Engine::MeshFilter>()->set_sharedMesh(mesh);
    // The materials stand in the order of the triangle lists. Triangle 25 lies 15 into the second
    // list and so selects tile; 10 and 30 test the first triangle of a list, where an off-by-one
    // would show.
    go->AddComponent<Engine::MeshRenderer>()->set_sharedMaterials({plain, tile, carpet});
    go->AddComponent<Engine::MeshCollider>();

    struct Case {
        int triangle;
        const char* expected;
    };
    // Triangles 0-9 are the first list, 10-29 the second, 30-39 the third; the first material
    // links nothing and falls back to the renderer's first material, then the default.
    for (const Case& c :
         {Case{25, "tile"}, Case{10, "tile"}, Case{30, "carpet"}, Case{39, "carpet"}, Case{5, "concrete"}})
        EXPECT_EQ(Looked(HitOn(go, c.triangle)), c.expected) << "triangle " << c.triangle;
}

TEST_F(FootstepLookupTest, ATerrainCellGivesTheFirstLayerOfHalfWeightOrNone) {
    Load();
    auto data = std::make_shared<Engine::TerrainData>();
    data->set_size(Vector3(10, 1, 10));
    Engine::TerrainLayer grass, stone, mud;
    grass.diffuseTexture = grassTexture;
    stone.diffuseTexture = stoneTexture;
    mud.diffuseTexture = std::make_shared<Engine::Texture2D>(2, 2);
    // The third index of the weights follows this order: mud, stone, grass. Mud's texture is
    // linked to no entry.
    data->set_terrainLayers({mud, stone, grass});
    data->SetAlphamapSize(2, 2);
    Engine::AlphamapBlock block{2, 2, 3, {}};
    // [y][x][layer]: (0,0) mixed with nothing at 0.5, (1,0) stone, (0,1) grass, (1,1) mud.
    block.weights = {0.4f, 0.4f, 0.2f, 0.0f, 0.9f, 0.1f, 0.0f, 0.3f, 0.7f, 1.0f, 0.0f, 0.0f};
    ASSERT_TRUE(data->SetAlphamaps(0, 0, block));
    auto* go = Box("Garden");
    // The terrain is moved away from the origin, so a lookup that forgets to subtract its position
    // picks the wrong cell.
    go->transform()->set_position(Vector3(100, 0, 100));
    go->AddComponent<Engine::Terrain>()->set_terrainData(data);

    struct Case {
        Vector3 point;
        const char* expected;
    };
    // The 10 by 10 terrain has 2 by 2 cells, each 5 wide. Point (108, 102) is local (8, 2), cell
    // (1, 0), where stone has 0.9. Point x 90 is local -10 and is clamped to column 0, which with
    // row 1 gives grass. At (101, 101) no layer reaches half, and past the far corner the last
    // cell is mud, so both end at the default.
    for (const Case& c : {Case{Vector3(101, 0, 101), "concrete"}, Case{Vector3(108, 0, 102), "stone"},
                          Case{Vector3(102, 0, 108), "grass"}, Case{Vector3(150, 0, 150), "concrete"},
                          Case{Vector3(90, 0, 108), "grass"}})
        EXPECT_EQ(Looked(HitOn(go, -1, c.point)), c.expected) << c.point.x << "," << c.point.z;
}

// The setter must drop the entry found under the old name, and an unknown name must give null
// rather than keep the last one. Lookup by name does not depend on the default, so Swimming is
// still found.
TEST_F(FootstepLookupTest, RenamingTheDefaultLooksItUpAgain) {
    Load();
    ASSERT_NE(asset->DefaultFootsteps(), nullptr);
    EXPECT_EQ(asset->DefaultFootsteps()->name, "concrete");
    asset->set_DefaultFootstepsName("wood");
    EXPECT_EQ(asset->DefaultFootsteps()->name, "wood");
    asset->set_DefaultFootstepsName("marble");
    EXPECT_EQ(asset->DefaultFootsteps(), nullptr);
    EXPECT_EQ(asset->GetData(std::string("Swimming"))->footstepSoundId, "footstep_Swimming");
}

// ------------------------------------------------------------------ controller and volumes

class FootstepVolumeTest : public FootstepLookupTest {
protected:
    // Adds the component just once and returns the same one afterwards. The controller keeps the
    // silenced asset between calls, so a second instance would not know it.
    Amble::FootstepController* Controller() {
        auto* c = player->GetComponent<Amble::FootstepController>();
        return c ? c : player->gameObject()->AddComponent<Amble::FootstepController>();
    }
    // A trigger box around the spawn.
    Engine::GameObject* Volume(const std::string& name, Vector3 centre = Vector3(0, 1, 0)) {
        // The default box reaches 1.5 to each side of the origin and from y 0 to 2. A player at x
        // 10 is outside it.
        auto* go = Engine::GameObject::Create(name);
        go->transform()->set_position(centre);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->set_size(Vector3(3, 2, 3));
        box->set_isTrigger(true);
        return go;
    }
};

TEST_F(FootstepVolumeTest, SilencingTwiceStillGivesTheStepsBack) {
    Load();
    player->Footstep().set_Asset(asset);
    // The second false in a row arrives when the player's asset is already null. It must not
    // replace the kept asset with null, or the final true would have nothing to give back.
    auto* c = Controller();
    // The hiding place's sequence: false, true, then the bot opens it (false, false), then true.
    for (bool playable : {false, true, false, false}) c->SetPlayable(playable);
    EXPECT_EQ(player->Footstep().Asset(), nullptr);
    c->SetPlayable(true);
    EXPECT_EQ(player->Footstep().Asset(), asset);
    EXPECT_EQ(c->GetFootstepAsset(), asset);
}

TEST_F(FootstepVolumeTest, PlayableWithNothingKeptChangesNothing) {
    Load();
    auto other = std::make_shared<FootstepAsset>();
    player->Footstep().set_Asset(other);
    // Nothing was silenced before, so there is no kept asset, and the player's present one must
    // not be overwritten with null.
    Controller()->SetPlayable(true);
    EXPECT_EQ(player->Footstep().Asset(), other);
    Controller()->SetFootstepAsset(asset);
    EXPECT_EQ(player->Footstep().Asset(), asset);
}

TEST_F(FootstepVolumeTest, StapleVolumeHoldsItsAssetExceptWhileSwimmingOrSilenced) {
    auto staple = std::make_shared<FootstepAsset>();
    // The player starts outside the volume and is teleported in later, so entering it happens
    // after the assets and the controller are in place.
    Load("", Vector3(10, 0.05f, 0));
    player->Footstep().set_Asset(asset);
    Controller();
    Volume("Porch")->AddComponent<Amble::SetStapleFootstep>()->stapleFootstepAsset = staple;
    Settle();
    player->TeleportTo(Vector3(0, 0.05f, 0), true);
    Settle();
    EXPECT_EQ(player->Footstep().Asset(), staple);

    player->set_InWater(true);
    player->CameraInWater = true;
    Settle(3);
    EXPECT_EQ(player->Footstep().Asset(), asset);  // swimming keeps his own
    player->set_InWater(false);
    player->CameraInWater = false;
    Settle(3);
    EXPECT_EQ(player->Footstep().Asset(), staple);  // out of the water: the next stay sets it again

    // The player is still inside the volume, whose stay would normally set the staple asset again
    // within these steps; silence must take precedence.
    Controller()->SetPlayable(false);
    Settle(3);
    EXPECT_EQ(player->Footstep().Asset(), nullptr);  // a hiding place's silence holds
    // No step runs before the check, so the staple asset comes from what the controller kept and
    // not from the volume.
    Controller()->SetPlayable(true);
    EXPECT_EQ(player->Footstep().Asset(), staple);

    // Leaving the volume must bring back the asset the player had before entering.
    player->TeleportTo(Vector3(10, 0.05f, 0), true);
    Settle();
    EXPECT_EQ(player->Footstep().Asset(), asset);
}

TEST_F(FootstepVolumeTest, WoodVolumeTakesOnlyThePlayer) {
    auto woodAsset = std::make_shared<FootstepAsset>();
    Load("", Vector3(10, 0.05f, 0));
    player->Footstep().set_Asset(asset);
    Controller();
    Volume("Stairs")->AddComponent<Amble::SetWoodFootstep>()->woodFootstepAsset = woodAsset;
    // A loose box falls through the volume.
    auto* box = Engine::GameObject::Create("Box");
    // The box starts above the volume's top at y 2 and falls into it within the 1.5 seconds. With
    // its own rigidbody and collider it can set off the trigger, yet the player's asset must not
    // change.
    box->transform()->set_position(Vector3(0, 3, 0));
    box->AddComponent<Engine::BoxCollider>()->set_size(Vector3(0.3f, 0.3f, 0.3f));
    box->AddComponent<Engine::Rigidbody>();
    h.StepSeconds(1.5f);
    EXPECT_EQ(player->Footstep().Asset(), asset);

    // The same volume must react once the player himself is inside, which shows that the earlier
    // silence was not a dead trigger.
    player->TeleportTo(Vector3(0, 0.05f, 0), true);
    Settle();
    EXPECT_EQ(player->Footstep().Asset(), woodAsset);
    player->TeleportTo(Vector3(10, 0.05f, 0), true);
    Settle();
    EXPECT_EQ(player->Footstep().Asset(), asset);
}

}  // namespace
}  // namespace PlayerTest
