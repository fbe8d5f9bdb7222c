#pragma once
// An audio mixer: a tree of groups with volumes in decibels and named exposed parameters, each
// of which drives one group's volume. Authored as JSON:
//   { "master": { "name": "Master", "volume": 0, "children": [
//         { "name": "Music", "children": [ { "name": "Chase" } ] }, { "name": "Effects" } ] },
//     "exposedParameters": [ { "name": "music_volume", "group": "Music" } ] }
// "group" is a group path ("Master/Music") or a group name that occurs once. Volumes are
// clamped to [-80, 20] dB; -80 dB is silence.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Asset.h"

namespace Engine {

class AudioMixer final : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    struct GroupRecord {
        std::string name;
        float volume = 0;  // dB
        std::vector<GroupRecord> children;
        void Fields(FieldVisitor& f) {
            f("name", name);
            f("volume", volume);
            f("children", children);
        }
    };
    struct ExposedRecord {
        std::string name;
        std::string group;
        void Fields(FieldVisitor& f) {
            f("name", name);
            f("group", group);
        }
    };

    // Parses the JSON form; null with the reason in error.
    static std::shared_ptr<AudioMixer> Parse(const std::string& jsonText, const std::string& name, std::string& error);

    // Sets an exposed parameter (decibels); false when there is no such parameter or the value is not a number.
    bool SetFloat(const std::string& name, float decibels);
    // Reads an exposed parameter; false when there is none.
    bool GetFloat(const std::string& name, float& decibels) const;
    // Groups whose path ("Master/Music") contains subPath, in tree order; every group for "".
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    // A group by exact path, or by a name that occurs once; null otherwise.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& pathOrName) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }
    std::shared_ptr<AudioMixerGroup> master() const { return groups_.empty() ? nullptr : groups_.front(); }

    void Fields(FieldVisitor& f) override {
        f("master", master_);
        f("exposedParameters", exposed_);
    }
    // Names the groups after this mixer's path, so that they can be written as fields.
    void OnLoaded() override;

private:
    bool Build(std::string& error);
    void AddGroup(const GroupRecord& r, AudioMixerGroup* parent, std::string& error);

    GroupRecord master_;
    std::vector<ExposedRecord> exposed_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;  // tree order, master first
    std::map<std::string, AudioMixerGroup*> parameters_;
};

}  // namespace Engine
