/*
 * Builds a mixer's group tree from JSON and answers volume and lookup requests on it. Parse reads
 * the text into plain records, and Build turns those into linked groups and a table from exposed
 * names to groups. The mixer owns its groups through groups_; the parent, child and parameter
 * links are raw pointers into that list. The loaders at the end make mixers and single groups
 * available through Resources by path.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/formats/JsonReader.h"

namespace Engine {

float AudioMixerGroup::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also ends up as silence. Above the floor, 0 dB
    // gives 1, 20 dB gives 10 and -20 dB gives 0.1.
    if (!(decibels > AudioMixer::kMinDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// With Music at -20 dB under Master at -20 dB the result is 0.1 * 0.1 = 0.01, and one silent group
// on the way up silences everything below it. The parents belong to the mixer, so it must still be
// alive here.
float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= DecibelsToGain(g->volumeDb_);
    return gain;
}

namespace {
float ClampDecibels(float db) {
    return std::fmin(std::fmax(db, AudioMixer::kMinDecibels), AudioMixer::kMaxDecibels);
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Parse(const std::string& jsonText, const std::string& name,
                                              std::string& error) {
    JsonReader reader;
    if (!reader.Open(jsonText, &error)) return nullptr;
    // The mixer has to be held by a shared_ptr before Build runs, because AddGroup takes a weak
    // reference from it.
    auto mixer = std::make_shared<AudioMixer>();
    mixer->Fields(reader);
    if (!reader.Problems().empty()) {
        error = reader.Problems().front();
        return nullptr;
    }
    mixer->Object::set_name(name);
    if (!mixer->Build(error)) return nullptr;
    return mixer;
}

// Adds one record and then, recursively, its children. The first error stops the whole walk, since
// every later call returns at once while error is set. Groups may share a name under different
// parents, but not under the same one.
void AudioMixer::AddGroup(const GroupRecord& r, AudioMixerGroup* parent, std::string& error) {
    if (!error.empty()) return;
    if (r.name.empty()) {
        error = "a group has no name" + (parent ? " (under '" + parent->groupPath_ + "')" : std::string());
        return;
    }
    // '/' joins names into group paths and '#' splits a mixer path from a group path, so either
    // one inside a name would make those ambiguous.
    if (r.name.find('/') != std::string::npos || r.name.find('#') != std::string::npos) {
        error = "group name '" + r.name + "' must not contain '/' or '#'";
        return;
    }
    if (!std::isfinite(r.volume)) {
        error = "group '" + r.name + "' has a volume that is not a number";
        return;
    }
    auto g = std::make_shared<AudioMixerGroup>();
    g->groupName_ = r.name;
    g->groupPath_ = parent ? parent->groupPath_ + "/" + r.name : r.name;
    g->volumeDb_ = ClampDecibels(r.volume);
    g->mixer_ = weak_from_this();
    g->parent_ = parent;
    if (parent) {
        for (auto* sibling : parent->children_)
            if (sibling->groupName_ == r.name) {
                error = "group '" + g->groupPath_ + "' appears twice";
                return;
            }
        parent->children_.push_back(g.get());
    }
    // Pushed before the children are visited, which gives tree order with the master at the front;
    // master() depends on that.
    groups_.push_back(g);
    for (const auto& c : r.children) AddGroup(c, g.get(), error);
}

bool AudioMixer::Build(std::string& error) {
    groups_.clear();
    parameters_.clear();
    error.clear();
    AddGroup(master_, nullptr, error);
    if (!error.empty()) {
        // A document without a master leaves an empty record, which AddGroup reports as a group
        // without a name. The message is replaced by one that fits.
        if (master_.name.empty() && master_.children.empty()) error = "no master group";
        groups_.clear();
        return false;
    }
    for (const auto& p : exposed_) {
        if (p.name.empty()) {
            error = "an exposed parameter has no name";
            return false;
        }
        if (parameters_.count(p.name)) {
            error = "exposed parameter '" + p.name + "' is declared twice";
            return false;
        }
        // Null means either no such group or a bare name that several groups share; a full path
        // settles the second case.
        auto g = FindGroup(p.group);
        if (!g) {
            error = "exposed parameter '" + p.name + "' names no single group: '" + p.group + "'";
            return false;
        }
        // Each group's volume may be driven by one parameter at most, so two names cannot
        // overwrite each other's value.
        for (auto& [other, target] : parameters_)
            if (target == g.get()) {
                error = "the volume of group '" + g->groupPath_ + "' is exposed twice ('" + other + "', '" + p.name + "')";
                return false;
            }
        parameters_[p.name] = g.get();
    }
    return true;
}

// Gives each group a path such as "mixers/Main.json#Master/Music", the form LoadGroupAsset takes
// apart again. A mixer parsed from text without a path is left alone, as are groups that already
// have one.
void AudioMixer::OnLoaded() {
    if (path().empty()) return;
    for (auto& g : groups_)
        if (g->path().empty()) g->set_path(path() + "#" + g->groupPath_);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    if (!std::isfinite(decibels)) {
        Debug::LogError("AudioMixer.SetFloat '" + name + "': the value is not a number");
        return false;
    }
    // Out-of-range values are clamped, not refused: 30 is stored as 20, and GetFloat then returns
    // 20.
    it->second->volumeDb_ = ClampDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    decibels = it->second->volumeDb_;
    return true;
}

// A plain substring test on the whole path, so "Music" finds "Master/Music" and also
// "Master/Music/Chase" below it.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_)
        if (g->groupPath_.find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

// Exact paths are tried over all groups before names. "Master" therefore finds the root even if a
// deeper group has the same name, since the root's path is just its name.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& pathOrName) const {
    for (const auto& g : groups_)
        if (g->groupPath_ == pathOrName) return g;
    std::shared_ptr<AudioMixerGroup> found;
    for (const auto& g : groups_)
        if (g->groupName_ == pathOrName) {
            if (found) return nullptr;  // ambiguous
            found = g;
        }
    return found;
}

namespace {

std::shared_ptr<Asset> LoadMixerAsset(const std::string& path, std::type_index) {
    // "mixers/Main" is "mixers/Main.json": one cached mixer for both spellings.
    if (std::filesystem::path(path).extension().empty()) return Resources::Load<AudioMixer>(path + ".json");
    std::string file = Resources::FullPath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("AudioMixer: " + file + ": cannot be read");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto mixer = AudioMixer::Parse(ss.str(), std::filesystem::path(path).stem().string(), error);
    if (!mixer) {
        Debug::LogError("AudioMixer: " + file + ": " + error);
        return nullptr;
    }
    return mixer;
}

// "mixers/Main.json#Master/Music": the group of a mixer asset.
std::shared_ptr<Asset> LoadGroupAsset(const std::string& path, std::type_index) {
    auto hash = path.find('#');
    // Both sides of the '#' must be non-empty, so "#Music" and "mixers/Main.json#" are refused
    // before any mixer is loaded.
    if (hash == std::string::npos || hash == 0 || hash + 1 == path.size()) {
        Debug::LogError("AudioMixerGroup: '" + path + "' is not of the form <mixer path>#<group>");
        return nullptr;
    }
    auto mixer = Resources::Load<AudioMixer>(path.substr(0, hash));
    if (!mixer) return nullptr;
    auto group = mixer->FindGroup(path.substr(hash + 1));
    if (!group) {
        Debug::LogError("AudioMixerGroup: '" + path + "': the mixer has no single group of that path or name");
        return nullptr;
    }
    return group;
}

[[maybe_unused]] const bool kLoadersRegistered = [] {
    Resources::RegisterLoader(typeid(AudioMixer), &LoadMixerAsset);
    Resources::RegisterLoader(typeid(AudioMixerGroup), &LoadGroupAsset);
    return true;
}();

}  // namespace

}  // namespace Engine
