#pragma once
// Writes sampled clips onto the transforms below a root. Several clips may be sampled with weights
// (a crossfade) before one Apply; a value no sampled clip keys stays as it is. Only values that
// change are written, so resting poses cost physics no resync.
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class PoseWriter {
public:
    // Forgets every binding.
    void SetRoot(Transform* root);
    Transform* root() const { return root_.get(); }
    // Resolves the clip's paths now; the clip must outlive the writer. Returns the binding's id.
    int Bind(const AnimationClip* clip, const char* owner = "PoseWriter");
    // Resolves every bound clip's paths again (children added or renamed since).
    void Rebind();
    // Accumulates the clip's values at time (seconds, clamped to its keys) with a weight.
    void Sample(int binding, float time, float weight);
    // Writes what was sampled since the last Apply, blended with the current values by weight.
    void Apply(float weight = 1.0f);

private:
    struct Channel {
        Ref<Transform> target;
        PoseChannel kind = PoseChannel::Position;
        Vector3 sum{0, 0, 0};
        float wsum[3] = {0, 0, 0};
        Quaternion qsum{0, 0, 0, 0};
        float qweight = 0;
        bool touched = false;
    };
    struct BoundCurve {
        int channel;
        int component;
        const AnimationCurve* curve;
    };
    struct Binding {
        const AnimationClip* clip = nullptr;
        std::vector<BoundCurve> curves;
    };
    void Resolve(Binding& b, const char* owner);
    int ChannelFor(Transform* t, PoseChannel kind);

    Ref<Transform> root_;
    std::vector<Channel> channels_;
    std::vector<Binding> bindings_;
    std::vector<int> touched_;
    struct EulerScratch {
        int channel;
        Vector3 euler;
        int mask;
    };
    std::vector<EulerScratch> euler_;
};

}  // namespace Engine
