/*
 * Listens to three static events and moves, scales or restores the rig's local transform in
 * answer. Awake records the starting pose before it subscribes, so Reset has a pose to return to
 * whenever a request arrives. Each change goes through a tagged tween entry when one is found and
 * is otherwise written straight to the transform.
 */
#include "GameCore/Bot/RigOffset.h"

#include "LumoTweens/LumoTweener.h"
#include "LumoTweens/TweenData.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(RigOffset, "Character.RigOffset").Base("Engine.Behaviour");

void RigOffset::Fields(Engine::FieldVisitor& f) {
    f("offsetTweener", offsetTweener);
    f("ScaleTweener", ScaleTweener);
}

void RigOffset::Awake() {
    Offset = transform()->localPosition().z;
    startOffset = transform()->localPosition();
    startSize = transform()->localScale();
    ChangeBotOffset.Subscribe(GameCore::Action<Engine::Vector3>(this, &RigOffset::ApplyOffset));
    ChangeBotScale.Subscribe(GameCore::Action<float>(this, &RigOffset::ApplySize));
    ResetParam.Subscribe(GameCore::Action<>(this, &RigOffset::Reset));
    subscribed_ = true;
}

void RigOffset::OnDestroy() {
    // The events are static and outlive this component, so its handlers must be taken off; the
    // flag skips this when Awake never subscribed them.
    if (!subscribed_) return;
    ChangeBotOffset.UnSubscribe(GameCore::Action<Engine::Vector3>(this, &RigOffset::ApplyOffset));
    ChangeBotScale.UnSubscribe(GameCore::Action<float>(this, &RigOffset::ApplySize));
    ResetParam.UnSubscribe(GameCore::Action<>(this, &RigOffset::Reset));
    subscribed_ = false;
}

void RigOffset::ApplyOffset(Engine::Vector3 v) {
    Lumo::LumoTweener* tweener = offsetTweener.get();
    Lumo::TweenData* tween = tweener ? tweener->GetTween(kOffsetTag) : nullptr;
    if (!tween) {
        Offset = transform()->localPosition().z;
        transform()->set_localPosition(v);
        return;
    }
    // The old target must be read before the next line overwrites it: after requests with z of
    // -0.5 and then 0, Offset holds -0.5.
    Offset = tween->toVector3.z;
    tween->toVector3 = v;
    // Starting from the present position keeps the rig from jumping when a request arrives in the
    // middle of an earlier move.
    tween->fromVector3 = transform()->localPosition();
    tweener->Play(true, 0);
}

void RigOffset::ApplySize(float size) {
    // The size is absolute and not multiplied by startSize: 0.9 gives a local scale of (0.9, 0.9,
    // 0.9) whatever the rig began with.
    Engine::Vector3 target = Engine::Vector3(1, 1, 1) * size;
    Lumo::LumoTweener* tweener = ScaleTweener.get();
    Lumo::TweenData* tween = tweener ? tweener->GetTween(kSizeTag) : nullptr;
    if (!tween) {
        transform()->set_localScale(target);
        return;
    }
    tween->toVector3 = target;
    tween->fromVector3 = transform()->localScale();
    tweener->Play(true, 0);
}

void RigOffset::Reset() {
    // A tween still running would carry the rig off again.
    if (auto* t = offsetTweener.get()) t->Stop();
    if (auto* t = ScaleTweener.get()) t->Stop();
    // The recorded scale is restored, which need not be the same as a size request of 1.
    transform()->set_localScale(startSize);
    transform()->set_localPosition(startOffset);
}

}  // namespace Character
