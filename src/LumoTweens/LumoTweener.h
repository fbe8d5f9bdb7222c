#pragma once
// The game's tween component: one normalised progress from 0 to 1 over a duration, mapped through
// a curve and applied to every entry of its list (each entry animates one property of an object).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventBinding.h"
#include "engine/math/AnimationCurve.h"

namespace Lumo {

class ITween;
class TweenData;

class LumoTweener : public Engine::Behaviour {
public:
    enum class TypeEnum {
        TweenPosition = 0,
        TweenRotation = 1,
        TweenScale = 2,
        TweenWidth = 3,
        TweenHeight = 4,
        TweenColor = 5,
        TweenAlpha = 6,
    };
    static constexpr int kTypeCount = 7;

    enum class AnimTypeEnum { One = 0, Loop = 1, PingPong = 2 };

    // Raised with the end (0 or 1) at which a one-shot run stopped; authored calls run first.
    class TweenOnFinish : public Engine::EventBinding<int> {};

    LumoTweener();
    ~LumoTweener() override;

    // The kind that implements an entry type, made fresh; null for a value outside the enumeration.
    static std::unique_ptr<ITween> CreateTween(TypeEnum type);

    // Applies the start values (withReset) and plays forward, after the delay.
    void Play(bool withReset, float startProgress);
    void PlayReverse(bool withReset, float startProgress);
    // The objects stay where they are.
    void Stop();
    // Clamps to [0, 1], stores it and applies every entry at once.
    void SetProgress(float progress);
    // Appends a copy of the entry, or replaces the last one (the list must not be empty then).
    // Returns the stored entry; it lives while it stays in the list.
    TweenData* AddTween(const TweenData& data, bool setLast);
    // The first entry with the tag; null when none has it.
    TweenData* GetTween(const std::string& tag) const;
    // Null past the end.
    TweenData* GetTween(int index) const;
    int TweenCount() const { return static_cast<int>(tweenDataList_.size()); }

    float Progress() const { return progress_; }
    // Stores the number only: nothing moves until the next apply.
    void set_Progress(float p) { progress_ = p; }
    int Direction() const { return direction_; }
    void set_Direction(int d) { direction_ = d; }
    bool IsPlaying() const { return direction_ != 0; }

    // Accessors under both of the names callers use.
    AnimTypeEnum AnimType() const { return animType_; }
    void set_AnimType(AnimTypeEnum t) { animType_ = t; }
    AnimTypeEnum animType() const { return animType_; }
    void set_animType(AnimTypeEnum t) { animType_ = t; }
    const Engine::AnimationCurve& Curve() const { return curve_; }
    Engine::AnimationCurve& Curve() { return curve_; }
    void set_Curve(Engine::AnimationCurve c) { curve_ = std::move(c); }
    const Engine::AnimationCurve& curve() const { return curve_; }
    Engine::AnimationCurve& curve() { return curve_; }
    void set_curve(Engine::AnimationCurve c) { curve_ = std::move(c); }
    float Duration() const { return duration_; }
    void set_Duration(float d) { duration_ = d; }
    float duration() const { return duration_; }
    void set_duration(float d) { duration_ = d; }
    float Delay() const { return delay_; }
    void set_Delay(float d) { delay_ = d; }
    float delay() const { return delay_; }
    void set_delay(float d) { delay_ = d; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void set_PlayOnEnable(bool p) { playOnEnable_ = p; }
    bool playOnEnable() const { return playOnEnable_; }
    void set_playOnEnable(bool p) { playOnEnable_ = p; }
    bool IgnoreTimeScale() const { return ignoreTimescale_; }
    void set_IgnoreTimeScale(bool i) { ignoreTimescale_ = i; }
    bool ignoreTimescale() const { return ignoreTimescale_; }
    void set_ignoreTimescale(bool i) { ignoreTimescale_ = i; }
    TweenOnFinish& OnFinish() { return onFinish_; }
    TweenOnFinish& onFinish() { return onFinish_; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(TweenData& data);

    float progress_ = 0;
    int direction_ = 0;
    AnimTypeEnum animType_ = AnimTypeEnum::One;
    Engine::AnimationCurve curve_;
    float duration_ = 1;
    float delay_ = 0;
    bool playOnEnable_ = true;
    bool ignoreTimescale_ = false;
    std::vector<std::unique_ptr<TweenData>> tweenDataList_;
    TweenOnFinish onFinish_;
    // One kind instance per entry, made on its first apply.
    std::map<const TweenData*, std::unique_ptr<ITween>> tweens_;
    float delayTimer_ = 0;
};

}  // namespace Lumo
