#pragma once
// One group of an audio mixer: a node of the mixer's group tree with a volume in decibels.
// A source routed to a group is heard at the product of the linear gains from the group up to
// the master. As a field, a group is written "<mixer path>#<group path>", e.g.
// "mixers/Main.json#Master/Music" (a unique group name alone also works after the '#').
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup final : public Asset {
public:
    // The authored group name; Resources' file-stem naming does not apply to groups.
    const std::string& name() const override { return groupName_; }
    void set_name(std::string) override {}

    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    AudioMixerGroup* parent() const { return parent_; }
    const std::vector<AudioMixerGroup*>& children() const { return children_; }
    // "Master/Music/Chase"
    const std::string& groupPath() const { return groupPath_; }
    float volumeDecibels() const { return volumeDb_; }
    // This group's gain times its parents' gains, linear.
    float EffectiveGain() const;

    // -80 dB and below is silence, as the mixer's volume floor.
    static float DecibelsToGain(float decibels);

private:
    friend class AudioMixer;
    std::string groupName_;
    std::string groupPath_;
    float volumeDb_ = 0;
    std::weak_ptr<AudioMixer> mixer_;
    AudioMixerGroup* parent_ = nullptr;
    std::vector<AudioMixerGroup*> children_;
};

}  // namespace Engine
