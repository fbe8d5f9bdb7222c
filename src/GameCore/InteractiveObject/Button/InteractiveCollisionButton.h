#pragma once
// A button pressed by a matching item that hits it (or enters its trigger volume): each such
// item inverts IsActive, whose value plays the keyframe tween forward or back; a tap only shows
// the lock message.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Item/ItemType.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class TweenAnimation;
class Collision;
}

namespace GameCore::Item {
class ItemTag;
}

namespace GameCore::InteractiveObject::Button {

struct InteractiveCollisionButtonEditor {
    std::string LockMessage;
    bool IsCantTurnOff = false;
    Item::ItemType TargetItemType{};

    void Fields(Engine::FieldVisitor& f) {
        f("LockMessage", LockMessage);
        f("IsCantTurnOff", IsCantTurnOff);
        f("TargetItemType", TargetItemType);
    }
};

class InteractiveCollisionButton : public InteractiveBehaviour {
public:
    InteractiveCollisionButtonEditor _properties;
    bool _isTrigger = false;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Ref<BoolCellContainer> CanClickOnButton;
    Engine::Ref<BoolCellContainer> IsActive;
    Engine::Ref<Engine::TweenAnimation> Tween;
    bool isNeedDisableGhost = false;

    BoolCellContainer* CanClickOnObj() const override { return CanClickOnButton.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}
    void Action(Engine::GameObject* initiator) override;

    // An item reaching the button: a matching one toggles it.
    void Apply(Item::ItemTag* item);

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void OnActive(bool value);
    void Disable();
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject::Button
