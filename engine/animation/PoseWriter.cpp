/*
 * Blends animation curves into transforms in two steps: weighted sums are gathered per target and
 * kind of value, then mixed with the current pose and written. Bind turns a clip's paths into
 * channel indices, Sample adds curve values to those channels, and Apply writes the touched ones
 * and zeroes their sums for the next round. SetRoot must come before Bind, since without a root a
 * clip resolves to no curves.
 */
#include "engine/animation/PoseWriter.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Dropping the bindings makes ids from earlier Bind calls invalid, so clips must be bound again
// under the new root.
void PoseWriter::SetRoot(Transform* root) {
    root_.Reset(root);
    channels_.clear();
    bindings_.clear();
    touched_.clear();
}

// Curves that drive the same kind of value on the same transform share one channel, even across
// clips, which is what lets them blend. An index stays valid until channels_ is cleared.
int PoseWriter::ChannelFor(Transform* t, PoseChannel kind) {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].target.get() == t && channels_[i].kind == kind) return static_cast<int>(i);
    Channel c;
    c.target.Reset(t);
    c.kind = kind;
    channels_.push_back(c);
    return static_cast<int>(channels_.size() - 1);
}

void PoseWriter::Resolve(Binding& b, const char* owner) {
    b.curves.clear();
    Transform* root = root_.get();
    if (!root || !b.clip) return;
    for (auto& cb : b.clip->curves) {
        Transform* t = cb.path.empty() ? root : root->Find(cb.path);
        if (!t) {
            Debug::LogWarning(std::string(owner) + " on '" + root->gameObject()->name() + "': no child '" + cb.path +
                              "' for the curve of " + cb.property);
            continue;
        }
        // Points into the clip's own curve, so the clip's curves must stay in place until the next
        // Rebind.
        b.curves.push_back({ChannelFor(t, cb.channel), cb.component, &cb.curve});
    }
}

int PoseWriter::Bind(const AnimationClip* clip, const char* owner) {
    Binding b;
    b.clip = clip;
    Resolve(b, owner);
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

// Binding ids survive because bindings_ keeps its order, but samples not yet applied are lost with
// the channels.
void PoseWriter::Rebind() {
    channels_.clear();
    touched_.clear();
    for (auto& b : bindings_) Resolve(b, "PoseWriter");
}

void PoseWriter::Sample(int binding, float time, float weight) {
    if (binding < 0 || binding >= static_cast<int>(bindings_.size()) || weight <= 0) return;
    euler_.clear();
    for (const BoundCurve& bc : bindings_[static_cast<size_t>(binding)].curves) {
        Channel& ch = channels_[static_cast<size_t>(bc.channel)];
        if (!ch.target) continue;
        float v = bc.curve->Evaluate(time);
        if (!ch.touched) {
            ch.touched = true;
            touched_.push_back(bc.channel);
        }
        if (ch.kind == PoseChannel::Euler) {
            EulerScratch* e = nullptr;
            for (auto& s : euler_)
                if (s.channel == bc.channel) e = &s;
            if (!e) {
                // Starts from the current angles, so a clip that keys only y keeps the present x
                // and z.
                euler_.push_back({bc.channel, ch.target->localEulerAngles(), 0});
                e = &euler_.back();
            }
            e->euler[bc.component] = v;
            e->mask |= 1 << bc.component;
        } else {
            // Weights add up per component: 2 at weight 0.25 and 6 at 0.75 give sum 5 and wsum 1.
            ch.sum[bc.component] += v * weight;
            ch.wsum[bc.component] += weight;
        }
    }
    // Each clip's rotation is a whole rotation (unkeyed angles from the current pose), blended as one.
    for (auto& e : euler_) {
        Channel& ch = channels_[static_cast<size_t>(e.channel)];
        Quaternion q = Quaternion::Euler(e.euler);
        // q and -q are the same rotation; without the flip, two close rotations could cancel out
        // in the sum.
        if (Quaternion::Dot(ch.qsum, q) < 0) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
        ch.qsum = Quaternion(ch.qsum.x + q.x * weight, ch.qsum.y + q.y * weight, ch.qsum.z + q.z * weight,
                             ch.qsum.w + q.w * weight);
        ch.qweight += weight;
    }
}

namespace {
// Keyed share plus the current value for the weight nothing keyed.
float Mix(float sum, float wsum, float current) {
    // Weights above 1 are averaged: 2 and 4, both at weight 1, give 6 / 2 = 3. Below 1 the current
    // value fills the gap: 4 at weight 0.25 over a current 8 gives 1 + 0.75 * 8 = 7.
    if (wsum <= 0) return current;
    if (wsum >= 1) return sum / wsum;
    return sum + (1 - wsum) * current;
}
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

// A weight of 0 or less writes nothing but still discards the samples, so they cannot leak into
// the next Apply.
void PoseWriter::Apply(float weight) {
    for (int index : touched_) {
        Channel& ch = channels_[static_cast<size_t>(index)];
        Transform* t = ch.target.get();
        if (t && weight > 0) {
            switch (ch.kind) {
                case PoseChannel::Position:
                case PoseChannel::Scale: {
                    Vector3 cur = ch.kind == PoseChannel::Position ? t->localPosition() : t->localScale();
                    Vector3 v;
                    for (int c = 0; c < 3; ++c) v[c] = Mix(ch.sum[c], ch.wsum[c], cur[c]);
                    v = Vector3::LerpUnclamped(cur, v, weight > 1 ? 1 : weight);
                    if (!Same(v, cur)) {
                        if (ch.kind == PoseChannel::Position) t->set_localPosition(v);
                        else t->set_localScale(v);
                    }
                    break;
                }
                case PoseChannel::Euler: {
                    if (ch.qweight <= 0) break;
                    Quaternion cur = t->localRotation();
                    Quaternion q = ch.qsum;
                    if (ch.qweight < 1) {
                        float rest = 1 - ch.qweight;
                        Quaternion c = Quaternion::Dot(q, cur) < 0 ? Quaternion(-cur.x, -cur.y, -cur.z, -cur.w) : cur;
                        q = Quaternion(q.x + c.x * rest, q.y + c.y * rest, q.z + c.z * rest, q.w + c.w * rest);
                    }
                    // A weighted sum of quaternions is not of unit length, so it must be
                    // normalized before it is a rotation.
                    q = q.normalized();
                    if (weight < 1) q = Quaternion::Slerp(cur, q, weight);
                    if (q.x != cur.x || q.y != cur.y || q.z != cur.z || q.w != cur.w) t->set_localRotation(q);
                    break;
                }
                case PoseChannel::Active: {
                    bool cur = t->gameObject()->activeSelf();
                    float v = Mix(ch.sum[0], ch.wsum[0], cur ? 1.0f : 0.0f);
                    // On and off cannot be mixed, so both weight and value switch at one half. An
                    // active object keyed off at weight 0.4 mixes to 0.6 and stays on.
                    bool on = weight >= 0.5f ? v >= 0.5f : cur;
                    if (on != cur) t->gameObject()->SetActive(on);
                    break;
                }
            }
        }
        ch.sum = Vector3(0, 0, 0);
        ch.wsum[0] = ch.wsum[1] = ch.wsum[2] = 0;
        ch.qsum = Quaternion(0, 0, 0, 0);
        ch.qweight = 0;
        ch.touched = false;
    }
    touched_.clear();
}

}  // namespace Engine
