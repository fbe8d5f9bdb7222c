#pragma once
// Sits on the bot's model rig and moves and scales it, over its two tweens, when the link
// states ask (a crawl through a duct lowers, pulls back and shrinks the model; a ladder keeps it
// centred). Without a tweener the change is made at once.
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Lumo {
class LumoTweener;
}

namespace Character {

class RigOffset : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    // Tags of the tween entries moved and scaled.
    static constexpr const char* kOffsetTag = "Offset";
    static constexpr const char* kSizeTag = "Size";

    // The rig's local position target.
    static inline GameCore::GameEvent<Engine::Vector3> ChangeBotOffset;
    // The rig's uniform scale target.
    static inline GameCore::GameEvent<float> ChangeBotScale;
    // Back to the pose the rig had when created, at once.
    static inline GameCore::GameEvent<> ResetParam;
    // The rig's local z when created, later the target z of the offset before the last one.
    static inline float Offset = 0;
    static inline float Size = 1;

    Engine::Vector3 startSize{1, 1, 1};
    Engine::Vector3 startOffset{0, 0, 0};
    Engine::Ref<Lumo::LumoTweener> offsetTweener;
    Engine::Ref<Lumo::LumoTweener> ScaleTweener;

    void ApplyOffset(Engine::Vector3 v);
    void ApplySize(float size);
    void Reset();

    void Awake() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    bool subscribed_ = false;
};

}  // namespace Character
