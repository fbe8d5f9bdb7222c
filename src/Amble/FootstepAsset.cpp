/*
 * Resolves which surface entry a footstep, jump or landing should use, and loads the tuning values
 * the player reads. A probe hit goes through a chain of lookups in a fixed order; these scan
 * footsteps from front to back, and the first one that finds an entry ends the search. When none
 * does, DefaultFootsteps supplies the named fallback through an index that it checks again on
 * every call. The returned pointers point into the footsteps vector, so they hold only until that
 * list is changed.
 */
#include "Amble/FootstepAsset.h"

#include <algorithm>

#include "Amble/FootstepOverride.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"

namespace Amble {

namespace {
// Relies on the integer Range leaving out its upper bound: with 3 clips the index must come out as
// 0, 1 or 2. An empty list has no index to draw, so it is answered first.
std::shared_ptr<Engine::AudioClip> RandomClip(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}
}  // namespace

std::shared_ptr<Engine::AudioClip> FootstepAsset::Data::GetRandomJumping() const { return RandomClip(jumpingClips); }
std::shared_ptr<Engine::AudioClip> FootstepAsset::Data::GetRandomLanding() const { return RandomClip(landingClips); }
float FootstepAsset::Data::GetRandomPitch() const { return Engine::Random::Range(minPitch, maxPitch); }

// The strings are the keys of the authored record, so renaming one cuts existing assets off from
// that field.
void FootstepAsset::Data::Fields(Engine::FieldVisitor& f) {
    f("name", name);
    f("linkedMaterials", linkedMaterials);
    f("linkedTextures", linkedTextures);
    f("footstepSoundId", footstepSoundId);
    f("jumpingClips", jumpingClips);
    f("landingClips", landingClips);
    f("minPitch", minPitch);
    f("maxPitch", maxPitch);
}

void FootstepAsset::Fields(Engine::FieldVisitor& f) {
    f("defaultFootstepsName", defaultFootstepsName);
    f("footsteps", footsteps);
    f("walkTimer", walkTimer);
    f("crouchTimerMultiplier", crouchTimerMultiplier);
    f("sprintTimerMultiplier", sprintTimerMultiplier);
    f("crouchVolume", crouchVolume);
    f("walkVolume", walkVolume);
    f("sprintVolume", sprintVolume);
    f("landingMinimumVelocity", landingMinimumVelocity);
    f("landingMaximumVelocity", landingMaximumVelocity);
    f("landingVolumeMultiplier", landingVolumeMultiplier);
}

void FootstepAsset::OnLoaded() {
    // The timers count down; a negative interval or multiplier would never end a step.
    walkTimer = std::max(0.0f, walkTimer);
    // Zero still passes; Player::DoFootsteps skips the countdown when the multiplier is that
    // small.
    crouchTimerMultiplier = std::max(0.0f, crouchTimerMultiplier);
    sprintTimerMultiplier = std::max(0.0f, sprintTimerMultiplier);
    // Loading can replace both the list and the default name, so the next DefaultFootsteps call
    // has to search again.
    defaultIndex_ = -1;
}

FootstepAsset::Data* FootstepAsset::DefaultFootsteps() {
    // The stored index is reused only while it is in range and its entry still carries the wanted
    // name, so a rename or a shortened list leads to a new search.
    if (defaultIndex_ < 0 || static_cast<size_t>(defaultIndex_) >= footsteps.size() ||
        footsteps[static_cast<size_t>(defaultIndex_)].name != defaultFootstepsName) {
        // Reset before the loop, so a search without a match ends at -1 and returns null.
        defaultIndex_ = -1;
        for (size_t i = 0; i < footsteps.size(); ++i)
            if (footsteps[i].name == defaultFootstepsName) {
                defaultIndex_ = static_cast<int>(i);
                break;
            }
    }
    return defaultIndex_ < 0 ? nullptr : &footsteps[static_cast<size_t>(defaultIndex_)];
}

FootstepAsset::Data* FootstepAsset::GetData(const std::string& name) {
    for (Data& d : footsteps)
        if (d.name == name) return &d;
    return nullptr;
}

// Compares addresses, not contents, so a copy of a linked material does not match. A null material
// matches an entry that has an empty material slot.
FootstepAsset::Data* FootstepAsset::GetData(const Engine::Material* material) {
    for (Data& d : footsteps)
        for (const auto& m : d.linkedMaterials)
            if (m.get() == material) return &d;
    return nullptr;
}

FootstepAsset::Data* FootstepAsset::GetData(const Engine::Texture2D* texture) {
    for (Data& d : footsteps)
        for (const auto& t : d.linkedTextures)
            if (t.get() == texture) return &d;
    return nullptr;
}

// A miss at one stage falls through to the next, so the result is null only when the default entry
// is missing too.
FootstepAsset::Data* FootstepAsset::GetData(const Engine::RaycastHit& hit) {
    Engine::Collider* collider = hit.collider();
    Engine::GameObject* go = collider ? collider->gameObject() : nullptr;
    if (!go) return DefaultFootsteps();

    if (auto* o = go->GetComponent<FootstepOverride>())
        if (Data* d = GetData(o->FootstepOverrideName())) return d;

    if (auto* renderer = go->GetComponent<Engine::MeshRenderer>()) {
        auto* filter = go->GetComponent<Engine::MeshFilter>();
        std::shared_ptr<Engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        // A triangle can be traced to a sub-mesh only on a mesh collider whose mesh has several of
        // them. Other colliders, static batches and hits without a triangle are left to the single
        // material below.
        if (dynamic_cast<Engine::MeshCollider*>(collider) && mesh && mesh->subMeshCount() > 1 &&
            !renderer->isPartOfStaticBatch() && hit.triangleIndex() >= 0) {
            // The sub-meshes' indices are taken as laid end to end. Triangle 10 starts at index
            // 30; with sub-meshes of 24 and 36 indices, 30 is not below 24, so 6 is carried on,
            // and 6 is below 36, which picks sub-mesh 1.
            int index = hit.triangleIndex() * 3;
            const auto& materials = renderer->sharedMaterials();
            for (int s = 0; s < mesh->subMeshCount(); ++s) {
                int count = mesh->GetIndexCount(s);
                if (index < count) {
                    // A mesh can have more sub-meshes than the renderer has materials. In that
                    // case, or when the material has no entry, the search goes on with the shared
                    // material.
                    if (static_cast<size_t>(s) < materials.size())
                        if (Data* d = GetData(materials[static_cast<size_t>(s)].get())) return d;
                    break;
                }
                index -= count;
            }
        }
        std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
        if (Data* d = GetData(material.get())) return d;
        if (material)
            if (std::shared_ptr<Engine::Texture2D> texture = material->mainTexture())
                if (Data* d = GetData(texture.get())) return d;
    }

    if (auto* terrain = go->GetComponent<Engine::Terrain>()) {
        std::shared_ptr<Engine::TerrainData> data = terrain->terrainData();
        if (data && data->alphamapLayers() > 0) {
            Engine::Vector3 origin = terrain->transform()->position();
            Engine::Vector3 size = data->size();
            // The fraction of the way across the terrain, held in 0 to 1; a size of zero gives 0
            // instead of a division by zero. A hit 25 units from the origin of a 100 unit terrain
            // gives 0.25, which is cell 16 of 64.
            float fx = size.x > 0 ? Engine::Mathf::Clamp01((hit.point().x - origin.x) / size.x) : 0.0f;
            float fz = size.z > 0 ? Engine::Mathf::Clamp01((hit.point().z - origin.z) / size.z) : 0.0f;
            // The far edge maps onto the last cell rather than one past the grid.
            int x =
                std::min(static_cast<int>(fx * static_cast<float>(data->alphamapWidth())), data->alphamapWidth() - 1);
            int z =
                std::min(static_cast<int>(fz * static_cast<float>(data->alphamapHeight())), data->alphamapHeight() - 1);
            Engine::AlphamapBlock cell = data->GetAlphamaps(x, z, 1, 1);
            const Engine::Texture2D* texture = nullptr;
            // The first layer that covers at least half the cell wins. Weights of 0.4, 0.3 and 0.3
            // leave the texture null, which matches only an entry listing a missing texture and
            // otherwise leads to the default.
            for (int l = 0; l < cell.layers; ++l)
                if (cell(0, 0, l) >= 0.5f) {
                    texture = data->terrainLayers()[static_cast<size_t>(l)].diffuseTexture.get();
                    break;
                }
            if (Data* d = GetData(texture)) return d;
        }
    }

    return DefaultFootsteps();
}

}  // namespace Amble
