#pragma once
// The player's step cadence and volumes and its surface entries, authored as a JSON record.
// The controller counts steps with walkTimer; a player without an asset is silent and counts
// no steps. GetData(hit) picks the entry of the surface a ground probe hit: the object's
// FootstepOverride, the material of the hit sub-mesh, the material, its main texture, the
// terrain layer under the point, and last the default entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace Engine {
class RaycastHit;
}

namespace Amble {

class FootstepAsset : public Engine::Asset {
public:
    // One surface: its name, what it covers and what it plays.
    struct Data {
        std::string name = "Name me";
        std::vector<std::shared_ptr<Engine::Material>> linkedMaterials;
        std::vector<std::shared_ptr<Engine::Texture2D>> linkedTextures;
        std::string footstepSoundId;
        std::vector<std::shared_ptr<Engine::AudioClip>> jumpingClips;
        std::vector<std::shared_ptr<Engine::AudioClip>> landingClips;
        float minPitch = 0.95f;
        float maxPitch = 1.05f;

        const std::string& Name() const { return name; }
        const std::vector<std::shared_ptr<Engine::Material>>& LinkedMaterials() const { return linkedMaterials; }
        const std::vector<std::shared_ptr<Engine::Texture2D>>& LinkedTextures() const { return linkedTextures; }
        const std::string& FootstepSoundId() const { return footstepSoundId; }
        const std::vector<std::shared_ptr<Engine::AudioClip>>& JumpingClips() const { return jumpingClips; }
        const std::vector<std::shared_ptr<Engine::AudioClip>>& LandingClips() const { return landingClips; }
        float MinPitch() const { return minPitch; }
        float MaxPitch() const { return maxPitch; }

        // A uniformly chosen clip; none when the list is empty.
        std::shared_ptr<Engine::AudioClip> GetRandomJumping() const;
        std::shared_ptr<Engine::AudioClip> GetRandomLanding() const;
        // Uniform in [minPitch, maxPitch].
        float GetRandomPitch() const;

        void Fields(Engine::FieldVisitor& f);
    };

    std::string defaultFootstepsName;
    std::vector<Data> footsteps;
    // Seconds of walking at full speed between two steps.
    float walkTimer = 0.5f;
    // The timer runs this many times slower while crouching, faster while sprinting.
    float crouchTimerMultiplier = 1.4f;
    float sprintTimerMultiplier = 0.6f;
    float crouchVolume = 0.25f;
    float walkVolume = 0.5f;
    float sprintVolume = 1.0f;
    float landingMinimumVelocity = 1.0f;
    float landingMaximumVelocity = 10.0f;
    float landingVolumeMultiplier = 1.0f;

    const std::string& DefaultFootstepsName() const { return defaultFootstepsName; }
    void set_DefaultFootstepsName(std::string value) { defaultFootstepsName = std::move(value); }
    std::vector<Data>& Footsteps() { return footsteps; }
    float WalkTimer() const { return walkTimer; }
    float CrouchTimerMultiplier() const { return crouchTimerMultiplier; }
    float SprintTimerMultiplier() const { return sprintTimerMultiplier; }
    float CrouchVolume() const { return crouchVolume; }
    float WalkVolume() const { return walkVolume; }
    float SprintVolume() const { return sprintVolume; }
    float LandingMinimumVelocity() const { return landingMinimumVelocity; }
    float LandingMaximumVelocity() const { return landingMaximumVelocity; }
    float LandingVolumeMultiplier() const { return landingVolumeMultiplier; }

    // The entry named defaultFootstepsName, cached; looked up again when the cache is empty or
    // the name changed. None when no entry has that name.
    Data* DefaultFootsteps();

    // The first entry of that name / linking that material / that texture; none when none does.
    // A missing texture matches an entry that lists a missing texture.
    Data* GetData(const std::string& name);
    Data* GetData(const Engine::Material* material);
    Data* GetData(const Engine::Texture2D* texture);
    // The entry for the surface a probe hit (see the header comment).
    Data* GetData(const Engine::RaycastHit& hit);

    void Fields(Engine::FieldVisitor& f) override;
    void OnLoaded() override;

private:
    // Index into footsteps, so that growing the list cannot leave a dangling cache.
    int defaultIndex_ = -1;
};

}  // namespace Amble
