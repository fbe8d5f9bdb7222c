/*
 * Declares a switch whose state lives in BoolCellContainer cells: one gates tapping, one holds on
 * or off, one holds the lock. The authored struct picks the messages and what happens to the
 * colliders after a change. Fields exposes the settings and references by name, while the
 * subscription and the started flag exist only at run time.
 */
#pragma once
// A tappable switch: while unlocked and openable by the player a tap inverts IsActive, whose
// changes play the keyframe tween forward or back; one-way and reverting switches turn their
// colliders off.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class TweenAnimation;
}

namespace GameCore::InteractiveObject::Button {

struct InteractiveBaseButtonEditor {
    // Takes precedence over IsRewertCantTurnOff when both are set: the colliders go off on a
    // change in either direction.
    bool IsCantTurnOff = false;
    // Colliders are off while IsActive is true and come back when it turns false.
    bool IsRewertCantTurnOff = false;
    std::string LockMessage;
    std::string SuccessMessage;
    // While false, a tap shows LockMessage even if the lock cell is open.
    bool IsOpenWithPlayer = false;

    void Fields(Engine::FieldVisitor& f) {
        f("IsCantTurnOff", IsCantTurnOff);
        f("IsRewertCantTurnOff", IsRewertCantTurnOff);
        f("LockMessage", LockMessage);
        f("SuccessMessage", SuccessMessage);
        f("IsOpenWithPlayer", IsOpenWithPlayer);
    }
};

class InteractiveTweenButton : public InteractiveBehaviour {
public:
    InteractiveBaseButtonEditor _properties;
    Engine::Ref<BoolCellContainer> CanClickOnButton;
    Engine::Ref<BoolCellContainer> IsActive;
    // True means locked. Awake throws if this cell, IsActive or CanClickOnButton is missing.
    Engine::Ref<BoolCellContainer> IsLock;
    Engine::Ref<Engine::TweenAnimation> Tween;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Ref<Engine::GameObject> lighting;
    bool switchOffInTutorial = false;

    BoolCellContainer* CanClickOnObj() const override { return CanClickOnButton.get(); }
    // Ignores its argument, so the click cell stays the one assigned to CanClickOnButton.
    void set_CanClickOnObj(BoolCellContainer*) override {}
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnActive(bool value);
    void DisableColliders(bool value);
    Tidepool::Disposable binding_;
    bool started_ = false;
};

}  // namespace GameCore::InteractiveObject::Button
