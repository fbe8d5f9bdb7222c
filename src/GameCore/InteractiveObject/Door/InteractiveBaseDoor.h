#pragma once
// The door. A tap toggles its DoorIsOpen cell (or shakes a door that does not open, or puts the
// held key into its lock); the cell's binding swings the leaf through the keyframe tween runner,
// slides it through the "Mover" tween, opens the room portals and raises
// GameEventManager::OnDoorStateChanged. The bot opens and closes it through BotAction; the bot
// barrier follows the swing.
#include <memory>
#include <string>

#include "GameCore/InteractiveObject/Door/DeveloperSettings.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoorEditor.h"
#include "GameCore/InteractiveObject/IInteractionAnimated.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace GameCore::Item {
class Inventory;
class Item;
}  // namespace GameCore::Item

namespace GameCore::InteractiveObject::Door {

class InteractiveBaseDoor : public InteractiveBehaviour, public IInteractionAnimated {
public:
    BoolCellContainer* CanClickOnObj() const override { return _devSettings.CanClickOnDoor.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}
    void Action(Engine::GameObject* initiator) override;
    InteractionAnimSettings& AnimStngs() override { return _interactionAnimSettings; }

    // The bot opens (true) or closes (false) the door; ignored when the player cannot open it.
    void BotAction(bool isOpenedDoor);

    bool IsDoorOpenWithPlayer() const { return _properties.IsDoorOpenWithPlayer; }
    bool IsDisactiveDoorOnActive() const { return _properties.IsDisactiveDoorOnActive; }
    bool CanBotOpenDoor() const { return _properties.BotCanOpen; }
    BoolCellContainer* DoorIsOpen() const { return _devSettings.DoorIsOpen.get(); }
    Engine::Transform* DoorHandle() const { return _devSettings.doorHandle.get(); }
    InteractiveBaseDoorEditor& Properties() { return _properties; }
    DeveloperSettings& DevSettings() { return _devSettings; }
    bool IsShaking() const { return _shaking.IsRunning(); }
    bool IsOpenSwing() const { return _isOpen; }

    // Set when the bot opens or closes the door; read and cleared by the creak controller.
    bool IsOpenedWithBot = false;
    // While set, every tap is ignored.
    bool IsBotInteracted = false;
    // Scaled game seconds at the last start of an opening swing.
    float LastOpenTime = 0;

    void Init();
    void OpenDoor(const Engine::Vector3& playerForward);
    void ClouseDoor();
    // The swing runner's finish callback.
    void OnTweenFinished();
    // Retags the door's colliders "Used" when the door is made unselectable by its first change.
    void DisableCollider();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void DoorStep();
    // What a shake turns.
    virtual Engine::Transform* GetDoorTransform();

    InteractiveBaseDoorEditor _properties;
    DeveloperSettings _devSettings;
    InteractionAnimSettings _interactionAnimSettings;
    Engine::Ref<Engine::GameObject> lighting;
    bool switchOffInTutorial = false;
    bool lightingUntilOpen = false;

private:
    float GetDir(const Engine::Vector3& p) const;
    void MoveDoor(float dir);
    void CloseMoveDoor();
    void SetPortals(bool open);
    void SwitchOffLighting();
    void StartShaking();
    void PickItem();
    void OnOpenChanged(bool open);
    void OnLockChanged(bool locked);
    Item::Inventory* Inventory();
    Engine::Routine KeyAnimOpenDoor();
    Engine::Routine Shaking();

    Engine::Ref<Engine::Transform> _player;
    bool _started = false;
    bool _valid = true;
    bool _isOpen = false;
    Engine::RoutineHandle _shaking;
    std::shared_ptr<Item::Item> _item;
    Engine::Ref<Engine::OcclusionPortal> _occlPortal;
    Tidepool::Disposable _openBinding;
    Tidepool::Disposable _lockListener;
};

}  // namespace GameCore::InteractiveObject::Door
