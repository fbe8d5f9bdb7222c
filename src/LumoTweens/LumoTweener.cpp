#include "LumoTweens/LumoTweener.h"

#include <array>
#include <functional>
#include <stdexcept>

#include "LumoTweens/ITween.h"
#include "LumoTweens/TweenAlpha.h"
#include "LumoTweens/TweenColor.h"
#include "LumoTweens/TweenData.h"
#include "LumoTweens/TweenHeight.h"
#include "LumoTweens/TweenPosition.h"
#include "LumoTweens/TweenRotation.h"
#include "LumoTweens/TweenScale.h"
#include "LumoTweens/TweenWidth.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace Lumo {

ENGINE_REGISTER(LumoTweener, "Lumo.LumoTweener").Base("Engine.Behaviour").Op("Stop", &LumoTweener::Stop);

namespace {
using TweenFactory = std::function<std::unique_ptr<ITween>()>;

template <class T>
TweenFactory Make() {
    return [] { return std::unique_ptr<ITween>(std::make_unique<T>()); };
}

// The kind of each entry type, in the enumeration's order; built on first use.
const std::array<TweenFactory, LumoTweener::kTypeCount>& TweensTable() {
    static const std::array<TweenFactory, LumoTweener::kTypeCount> table{
        Make<TweenPosition>(), Make<TweenRotation>(), Make<TweenScale>(), Make<TweenWidth>(),
        Make<TweenHeight>(),   Make<TweenColor>(),    Make<TweenAlpha>()};
    return table;
}
}  // namespace

LumoTweener::LumoTweener() : curve_(Engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

LumoTweener::~LumoTweener() = default;

std::unique_ptr<ITween> LumoTweener::CreateTween(TypeEnum type) {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kTypeCount) return nullptr;
    return TweensTable()[static_cast<size_t>(i)]();
}

void LumoTweener::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("_animType", animType_);
    f("_curve", curve_);
    f("_duration", duration_);
    f("_delay", delay_);
    f("_playOnEnable", playOnEnable_);
    f("_ignoreTimescale", ignoreTimescale_);
    // The entries are held by pointer (callers keep what GetTween gives them), visited as values.
    std::vector<TweenData> list;
    if (!f.IsReading()) {
        list.reserve(tweenDataList_.size());
        for (auto& d : tweenDataList_) list.push_back(*d);
    }
    f("_tweenDataList", list);
    if (f.IsReading()) {
        tweens_.clear();
        tweenDataList_.clear();
        for (auto& d : list) tweenDataList_.push_back(std::make_unique<TweenData>(std::move(d)));
    }
    f("_onFinish", onFinish_);
}

void LumoTweener::Play(bool withReset, float startProgress) {
    if (withReset) SetProgress(startProgress);
    direction_ = 1;
    delayTimer_ = delay_;
}

void LumoTweener::PlayReverse(bool withReset, float startProgress) {
    if (withReset) SetProgress(startProgress);
    direction_ = -1;
    delayTimer_ = delay_;
}

void LumoTweener::Stop() { direction_ = 0; }

void LumoTweener::SetProgress(float progress) {
    progress_ = Engine::Mathf::Clamp01(progress);
    // By index: an entry's apply may not change the list, but stay safe if it grows.
    for (size_t i = 0; i < tweenDataList_.size(); ++i) Apply(*tweenDataList_[i]);
}

void LumoTweener::Apply(TweenData& data) {
    Engine::Transform* target = transform();
    const Engine::AnimationCurve* curve = &curve_;
    float time = progress_;
    if (data.Override) {
        if (auto* t = data.overrideData.target.get()) target = t;
        curve = &data.overrideData.curve;
        float left = data.overrideData.leftEdge, right = data.overrideData.rightEdge;
        time = left == right ? 0.0f : Engine::Mathf::Clamp01((progress_ - left) / (right - left));
    }
    float value = curve->Evaluate(time);
    auto& kind = tweens_[&data];
    if (!kind) {
        kind = CreateTween(data.type);
        if (!kind) {
            tweens_.erase(&data);
            Engine::Debug::LogWarning("LumoTweener: '" + name() + "' has an entry of an unknown kind " +
                                      std::to_string(static_cast<int>(data.type)));
            return;
        }
    }
    kind->ApplyValue(target, data, value);
}

TweenData* LumoTweener::AddTween(const TweenData& data, bool setLast) {
    if (setLast) {
        if (tweenDataList_.empty())
            throw std::out_of_range("LumoTweener.AddTween: there is no last entry to replace");
        tweens_.erase(tweenDataList_.back().get());
        tweenDataList_.back() = std::make_unique<TweenData>(data);
    } else {
        tweenDataList_.push_back(std::make_unique<TweenData>(data));
    }
    return tweenDataList_.back().get();
}

TweenData* LumoTweener::GetTween(const std::string& tag) const {
    for (auto& d : tweenDataList_)
        if (d->tag == tag) return d.get();
    return nullptr;
}

TweenData* LumoTweener::GetTween(int index) const {
    if (index < 0 || index >= static_cast<int>(tweenDataList_.size())) return nullptr;
    return tweenDataList_[static_cast<size_t>(index)].get();
}

void LumoTweener::OnEnable() {
    if (!playOnEnable_) return;
    SetProgress(0);
    direction_ = 1;
    delayTimer_ = delay_;
}

void LumoTweener::OnDisable() { direction_ = 0; }

void LumoTweener::Update() {
    if (direction_ == 0 || duration_ <= 0) return;
    float dt = ignoreTimescale_ ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (delayTimer_ > 0) {
        // The frame in which the delay runs out does not move the progress.
        delayTimer_ -= dt;
        return;
    }
    SetProgress(progress_ + dt / duration_ * static_cast<float>(direction_));
    // Only the end the run heads to counts: a frame without time (the game paused) at the end a
    // run starts from would otherwise finish it there, or wrap a loop out of range for good.
    if (progress_ != (direction_ > 0 ? 1.0f : 0.0f)) return;
    switch (animType_) {
        case AnimTypeEnum::PingPong:
            direction_ = -direction_;
            break;
        case AnimTypeEnum::Loop:
            progress_ -= static_cast<float>(direction_);  // applied by the next frame
            break;
        case AnimTypeEnum::One:
            // A listener may move the progress; the second test reads it again. The run ends
            // after the listeners, even when one of them played again.
            if (progress_ == 0.0f) onFinish_.Invoke(0);
            if (progress_ == 1.0f) onFinish_.Invoke(1);
            direction_ = 0;
            break;
    }
}

}  // namespace Lumo
