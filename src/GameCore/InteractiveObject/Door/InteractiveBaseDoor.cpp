/*
 * Runs a door from one state, the DoorIsOpen cell. Action and BotAction write the cell; its
 * binding calls OpenDoor or ClouseDoor, which start the swing and the slide and raise the state
 * event. Awake checks the required references before Start binds the cell, so the later code uses
 * them without further tests. Update switches the bot barrier from the swing's progress, and
 * OnTweenFinished shuts the portals once a closing swing is over. Turning the key and shaking the
 * leaf run as routines beside this path.
 */
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"

#include <cmath>

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/LightingController.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/User/SaveManager.h"
#include "LumoTweens/TweenData.h"
#include "Statistic/GameMetrics.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/FieldTree.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject::Door {

ENGINE_REGISTER(InteractiveBaseDoor, "GameCore.InteractiveObject.Door.InteractiveBaseDoor")
    .Base("Engine.Behaviour")
    .Op("OnTweenFinished", &InteractiveBaseDoor::OnTweenFinished);

void InteractiveBaseDoor::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("_devSettings", _devSettings);
    f("_interactionAnimSettings", _interactionAnimSettings);
    f("lighting", lighting);
    f("switchOffInTutorial", switchOffInTutorial);
    f("lightingUntilOpen", lightingUntilOpen);
}

void InteractiveBaseDoor::Awake() {
    // The names are gathered before throwing, so one error lists them all. DoorIsLock is required
    // only when the bot cannot open the door, because Init then subscribes to it unchecked.
    std::string missing;
    if (!_devSettings.DoorIsOpen) missing += " DoorIsOpen";
    if (!_devSettings.Tween) missing += " Tween";
    if (!_devSettings.LumoTweener) missing += " LumoTweener";
    if (!_devSettings.BarrageBot) missing += " BarrageBot";
    if (!_devSettings.Portal) missing += " Portal";
    if (!_properties.BotCanOpen && !_devSettings.DoorIsLock) missing += " DoorIsLock";
    if (!missing.empty()) {
        // An inert door rather than one that half works.
        _valid = false;
        throw Engine::LoadError("door '" + name() + "' misses its required references:" + missing);
    }
}

void InteractiveBaseDoor::Start() {
    if (!_valid) return;
    Init();
    // Set only after Init, so a state reported while the cell is being bound neither plays the
    // closing sound nor retags the colliders.
    _started = true;
}

void InteractiveBaseDoor::Init() {
    _occlPortal.Reset(GetComponent<Engine::OcclusionPortal>());
    _openBinding = _devSettings.DoorIsOpen->Cell.Bind(Tidepool::Callback<bool>(this, &InteractiveBaseDoor::OnOpenChanged));
    Tidepool::ReactiveUI::SetActiveSafe(_devSettings.BarrageBot, false);
    // A door the bot cannot open starts with its barrier up; OnLockChanged takes it down when the
    // lock cell turns false.
    if (!_properties.BotCanOpen) {
        Tidepool::ReactiveUI::SetActiveSafe(_devSettings.BarrageBot, true);
        _lockListener =
            _devSettings.DoorIsLock->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &InteractiveBaseDoor::OnLockChanged));
    }
    if (!LightingController::CanLighting() || (switchOffInTutorial && !SaveManager::IsFinishGameTutorial())) SwitchOffLighting();
}

void InteractiveBaseDoor::OnDestroy() {
    _openBinding.Dispose();
    _lockListener.Dispose();
}

void InteractiveBaseDoor::OnDisable() {
    if (_shaking.IsRunning()) StopRoutine(_shaking);
    // With the handle cleared, StartShaking can begin a new shake after the door is enabled again.
    _shaking = {};
}

void InteractiveBaseDoor::OnOpenChanged(bool open) {
    if (open) {
        Engine::Transform* opener = _player.get();
        // With no known opener the world origin stands in for the position. GetDir looks at it
        // only when the opening direction is neither Out nor In.
        OpenDoor(opener ? opener->position() : Engine::Vector3::zero);
    } else {
        ClouseDoor();
    }
    if (_started) DisableCollider();
}

void InteractiveBaseDoor::OnLockChanged(bool locked) {
    if (!locked) Tidepool::ReactiveUI::SetActiveSafe(_devSettings.BarrageBot, false);
}

void InteractiveBaseDoor::SwitchOffLighting() {
    if (Engine::GameObject* l = lighting.get(); l && l->activeSelf()) l->SetActive(false);
}

Item::Inventory* InteractiveBaseDoor::Inventory() {
    // Null when there is no StartUp instance; both callers check for it.
    Item::StartUp* root = Item::StartUp::Instance();
    return root ? root->Inventory() : nullptr;
}

// ---------------------------------------------------------------- the tap

void InteractiveBaseDoor::Action(Engine::GameObject* initiator) {
    // Runs before the checks below, so even a tap that is then ignored puts the light out, unless
    // lightingUntilOpen is set.
    if (!lightingUntilOpen) SwitchOffLighting();
    if (!_valid || IsBotInteracted) return;
    BoolCellContainer* openState = _devSettings.DoorIsOpen.get();
    if (!openState) return;
    // An open door cannot be closed within a second of the start of its opening swing: opened at
    // 12.0, it ignores a tap at 12.6 and closes on one at 13.0.
    if (openState->Cell.value() && Engine::Time::time() - LastOpenTime < 1.0f) return;
    if (BoolCellContainer* gate = _devSettings.CanClickOnDoor.get(); gate && !gate->Cell.value()) return;
    if (!_properties.IsDoorOpenWithPlayer) {
        StartShaking();
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.LockMessage));
        return;
    }
    BoolCellContainer* lock = _devSettings.DoorIsLock.get();
    if (!lock || !lock->Cell.value()) {
        // The player must be stored before the cell changes, because OnOpenChanged reads _player
        // to choose the side of the swing. A tap that names an initiator keeps the previous
        // opener.
        if (!initiator)
            if (GameReference* root = GameReference::Inst())
                if (Amble::Player* p = root->Player()) _player.Reset(p->transform());
        openState->SetValue(!openState->Cell.value());
        return;
    }
    // A locked door that stands open can still be closed; only opening it needs the key.
    if (openState->Cell.value()) {
        openState->SetValue(false);
        return;
    }
    const KeySettings& key = _properties.KeySettings;
    if (key.RequireKey) {
        Item::Inventory* inventory = Inventory();
        const auto* held = inventory ? inventory->Hand().Item().get() : nullptr;
        if (inventory && inventory->Hand().IsBusy() && held && held->Type() == key.ItemType) {
            // PickItem comes first: it parents the key to the lock object, so the turn started
            // next carries the key along. This branch unlocks but leaves DoorIsOpen as it is, so
            // opening takes another tap.
            PickItem();
            StartRoutine(KeyAnimOpenDoor());
            UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.UnlockMessage));
            if (lightingUntilOpen) SwitchOffLighting();
            return;
        }
        UIEventManager::OnInGameItemMessage.Invoke(_properties.LockMessage, key.ItemType);
    } else {
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.LockMessage));
    }
    StartShaking();
}

void InteractiveBaseDoor::BotAction(bool isOpenedDoor) {
    if (!_valid || !_properties.IsDoorOpenWithPlayer) return;
    // Stored before the cell is written, so the swing side is chosen from the bot's position.
    if (::Character::Bot* bot = BotStatus::Bot()) _player.Reset(bot->transform());
    BoolCellContainer* openState = _devSettings.DoorIsOpen.get();
    // Only a change is the bot's: a request for the state the door is already in must not
    // swallow the creak of the player's next move.
    if (openState->Cell.value() != isOpenedDoor) IsOpenedWithBot = true;
    openState->Value = isOpenedDoor;
    // After the bot opens the door, taps are ignored until BotAction(false) or a closing swing
    // clears this flag.
    IsBotInteracted = isOpenedDoor;
}

// ---------------------------------------------------------------- swings

float InteractiveBaseDoor::GetDir(const Engine::Vector3& p) const {
    // Callers use only the sign. With a MaxOpenAngle of 90, an opener at local x 0.4 gives a
    // target of -90 degrees and one at -0.4 gives +90; exactly 0 goes with the negative side.
    switch (_properties.OpeningDirection) {
        case OpeningDirection::Out:
            return 1;
        case OpeningDirection::In:
            return -1;
        default:
            return transform()->InverseTransformPoint(p).x;
    }
}

namespace {
// Euler angles are read as 0 to 360, so a leaf at -10 reads 350. Unwrapped, a swing from there to
// 90 would run the long way round.
float Wrap180(float y) { return y > 180 ? y - 360 : y; }
}  // namespace

void InteractiveBaseDoor::OpenDoor(const Engine::Vector3& playerForward) {
    LastOpenTime = Engine::Time::time();
    float dir = GetDir(playerForward);
    Engine::TweenAnimation* tween = _devSettings.Tween.get();
    Engine::Vector3 e = tween->transform()->localEulerAngles();
    // Starting from the leaf's present angles lets a swing that interrupts another go on from
    // where the leaf is, without a jump.
    tween->SetStartValue(Engine::Vector3(std::trunc(e.x), Wrap180(e.y), std::trunc(e.z)));
    Engine::Vector3 target = tween->endValue();
    target.y = dir > 0 ? -_properties.MaxOpenAngle : _properties.MaxOpenAngle;
    tween->SetEndValue(target);
    tween->set_enabled(true);
    // Set before Play, as DoorStep and OnTweenFinished read it to tell an opening swing from a
    // closing one.
    _isOpen = true;
    tween->Play();
    MoveDoor(dir);
    GameEventManager::OnDoorStateChanged.Invoke(this, true);
    // The portals open at the start of the swing, so that what lies behind the door is drawn as
    // soon as a gap shows.
    SetPortals(true);
    PlaySettings sound("doorWoodOpen", SoundCategory::Interactive);
    sound.initiator.Reset(transform());
    sound.DDDLevel = 1;
    AudioManager::Play(sound);
}

void InteractiveBaseDoor::ClouseDoor() {
    Engine::TweenAnimation* tween = _devSettings.Tween.get();
    Engine::Transform* leaf = tween->transform();
    Engine::Vector3 e = leaf->localEulerAngles();
    Engine::Quaternion q = leaf->localRotation();
    // For a turn about y, q.y / q.w is the tangent of half the angle, which gives a signed result:
    // at -90 degrees the ratio is -1 and y comes out as -90, not 270, so the leaf closes the short
    // way. A q.w of 0 is a half turn and is handled apart to avoid dividing by zero.
    float y = q.w != 0 ? 2 * std::atan(q.y / q.w) * Engine::Mathf::Rad2Deg : 180.0f;
    tween->SetStartValue(Engine::Vector3(e.x, y, e.z));
    Engine::Vector3 target = tween->endValue();
    tween->SetEndValue(Engine::Vector3(target.x, 0, target.z));
    tween->set_enabled(true);
    _isOpen = false;
    tween->Play();
    CloseMoveDoor();
    // Closing from any source ends the bot's hold on the door, so taps work again.
    IsBotInteracted = false;
    GameEventManager::OnDoorStateChanged.Invoke(this, false);
    if (_started) {
        PlaySettings sound("doorWoodClose", SoundCategory::Interactive);
        sound.initiator.Reset(transform());
        sound.DDDLevel = 1;
        AudioManager::Play(sound);
    }
}

void InteractiveBaseDoor::MoveDoor(float dir) {
    Lumo::LumoTweener* mover = _devSettings.LumoTweener.get();
    // The slide takes the swing's duration so that both end together.
    mover->set_Duration(_devSettings.Tween->duration());
    Lumo::TweenData* slide = mover->GetTween("Mover");
    if (!slide) return;
    Engine::Vector3 p = mover->transform()->localPosition();
    slide->fromVector3 = p;
    // The slide goes to the same sign as the swing's target angle: with a DistanceMove of 0.3, a
    // positive dir moves the leaf to x = -0.3. Only x changes; y and z stay where they are.
    slide->toVector3 = Engine::Vector3(dir > 0 ? -_devSettings.DistanceMove : _devSettings.DistanceMove, p.y, p.z);
    mover->Play(true, 0);
}

void InteractiveBaseDoor::CloseMoveDoor() {
    Lumo::LumoTweener* mover = _devSettings.LumoTweener.get();
    mover->set_Duration(_devSettings.Tween->duration());
    Lumo::TweenData* slide = mover->GetTween("Mover");
    if (!slide) return;
    Engine::Vector3 p = mover->transform()->localPosition();
    // The slide is described in the opening sense, from x = 0 to the present position, because it
    // is then played in reverse: the leaf starts where it is and ends at 0.
    slide->fromVector3 = Engine::Vector3(0, p.y, p.z);
    slide->toVector3 = p;
    mover->PlayReverse(true, 1);
}

void InteractiveBaseDoor::SetPortals(bool open) {
    if (auto* own = _occlPortal.get()) own->set_open(open);
    if (auto* room = _devSettings.Portal.get()) room->set_open(open);
}

void InteractiveBaseDoor::OnTweenFinished() {
    // An opening swing that finishes must leave the portals open. The test also covers a door
    // reopened while it was closing.
    if (!_isOpen) SetPortals(false);
}

void InteractiveBaseDoor::Update() { DoorStep(); }

void InteractiveBaseDoor::DoorStep() {
    if (!_started) return;
    // While the lock holds, the barrier set up in Init must stay on, whatever the swing does.
    if (!_properties.BotCanOpen && _devSettings.DoorIsLock && _devSettings.DoorIsLock->Value) return;
    Engine::TweenAnimation* tween = _devSettings.Tween.get();
    if (!tween || !tween->enabled()) return;
    float t = tween->progress();
    // The barrier belongs to the open end of the swing. At progress 0.8 it is on when opening and
    // off when closing; at 0.2 it is the other way round. Once the tween is disabled, the last
    // state stays.
    bool on = _isOpen ? t > 0.7f : t < 0.3f;
    Tidepool::ReactiveUI::SetActiveSafe(_devSettings.BarrageBot, on);
}

void InteractiveBaseDoor::DisableCollider() {
    if (!_properties.IsDisactiveDoorOnActive) return;
    for (Engine::Collider* c : GetComponentsInChildren<Engine::Collider>(false))
        if (c) c->gameObject()->set_tag("Used");
}

Engine::Transform* InteractiveBaseDoor::GetDoorTransform() { return _devSettings.Tween->transform(); }

// ---------------------------------------------------------------- the key

void InteractiveBaseDoor::PickItem() {
    Item::Inventory* inventory = Inventory();
    if (!inventory) return;
    // This shared_ptr copy keeps the item alive after it leaves the inventory; its type is still
    // read for the metric at the end.
    std::shared_ptr<Item::Item> item = inventory->Hand().Item();
    if (!item) return;
    Item::ItemTag* tag = Item::StartUp::FindItemTag(item->Id());
    // The key is used up whatever happens to its world copy: it leaves the inventory and the hand.
    const bool removed = inventory->UseUpHeldItem(item);
    _item = item;
    if (tag && Engine::Alive(tag->gameObject())) {
        Engine::Transform* t = tag->transform();
        if (Engine::GameObject* lockObject = _properties.KeySettings.targetObject.get()) {
            t->SetParent(lockObject->transform(), false);
            t->set_localPosition(Engine::Vector3::zero);
            t->set_localRotation(Engine::Quaternion::identity);
            float s = _properties.KeySettings.KeySize;
            t->set_localScale(Engine::Vector3(s, s, s));
        }
        // Without physics the key stays in the lock instead of falling out. This is done even when
        // no lock object is set.
        tag->SetActivePhysics(false);
    }
    if (removed) Analytics::GameMetrics::SendGameItem("", std::string(Item::ItemTypeName(item->Type())));
}

Engine::Routine InteractiveBaseDoor::KeyAnimOpenDoor() {
    // The lock is released before the first wait, so the door is unlocked even if the turn is cut
    // short or has no angle. Action starts this routine only after finding a lock cell, so the
    // reference is not tested again.
    _devSettings.DoorIsLock->SetValue(false);
    co_await Engine::WaitForEndOfFrame{};
    const KeySettings& key = _properties.KeySettings;
    float steps = key.TimeAnim / Engine::Time::fixedDeltaTime();
    // With a TimeAnim of 1 s and a physics step of 0.02 s there are 50 steps, so an Angle of 90
    // turns 1.8 degrees per step. A TimeAnim of 0 makes a single step as large as the whole angle.
    float delta = steps > 0 ? key.Angle / steps : key.Angle;
    // With a delta of 0 the loop below would never end. Written this way, the test also stops on
    // NaN.
    if (!(delta > 0)) co_return;
    float turned = 0;
    while (turned <= key.Angle) {
        turned += delta;
        // Looked up anew on each step, since the lock object may be destroyed during a wait.
        // Multiplying on the right turns it about its own forward axis.
        if (Engine::GameObject* lockObject = key.targetObject.get()) {
            Engine::Transform* t = lockObject->transform();
            t->set_rotation(t->rotation() * Engine::Quaternion::AngleAxis(delta, Engine::Vector3::forward));
        }
        co_await Engine::WaitForFixedUpdate{};
    }
}

// ---------------------------------------------------------------- the shake

void InteractiveBaseDoor::StartShaking() {
    // A tap during a shake does not start another; two routines would fight over the same leaf.
    if (_shaking.IsRunning()) return;
    _shaking = StartRoutine(Shaking());
}

Engine::Routine InteractiveBaseDoor::Shaking() {
    Engine::Transform* door = GetDoorTransform();
    const ShakingSettings& s = _properties.ShakingSettings;
    float velocity = 0;
    float sign = 1;
    float iteration = 1;
    Engine::SystemRandom random(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff)));
    PlaySettings sound(s.SoundId, SoundCategory::Interactive);
    sound.initiator.Reset(transform());
    sound.DDDLevel = 1;
    AudioManager::Play(sound);
    // Below 0.51 the draw from 50 up to trunc(MaxAngle x 100) would be empty.
    int upper = static_cast<int>(std::trunc(std::max(s.MaxAngle, 0.51f) * 100));
    // A CountIterations of 3 gives three swings; below 1 there are none, and only the sound and
    // the final reset remain.
    while (door && s.CountIterations >= iteration) {
        // With a MaxAngle of 3 the draw runs from 50 to 299, giving 0.5 to 2.99 degrees. The sign
        // flips each time, so the leaf rocks from side to side.
        float target = sign * static_cast<float>(random.Next(50, upper)) / 100.0f;
        sign = -sign;
        Engine::Vector3 start = door->localEulerAngles();
        auto reached = [&] {
            float y = door->localEulerAngles().y;
            if (std::fabs(y - target) <= 0.1f) return true;
            // A negative target is read back wrapped: -2 shows as 358, so the plain comparison
            // above would never match.
            return target < 0 && std::fabs(y - (target + 360)) <= 0.1f;
        };
        while (!reached()) {
            co_await Engine::WaitForFixedUpdate{};
            // The leaf may be destroyed during the wait, so it is checked before it is touched
            // again.
            if (!Engine::Alive(door)) co_return;
            float step = Engine::Time::fixedDeltaTime();
            float y = door->localEulerAngles().y;
            // DeltaAngle takes the short way across zero: from 359 to a target of 2 it gives +3,
            // so the leaf heads for 362 rather than back through 180. The velocity carries over
            // from one swing to the next.
            float next = Engine::Mathf::SmoothDamp(y, y + Engine::Mathf::DeltaAngle(y, target), velocity,
                                                   s.Time.GetRandomValue() * step, INFINITY, step);
            door->set_localEulerAngles(Engine::Vector3(start.x, next, start.z));
        }
        iteration += 1;
    }
    if (door) {
        Engine::Vector3 e = door->localEulerAngles();
        // Each swing stops within 0.1 degrees of its target, not at rest, so y is put back to 0,
        // the angle a closing swing also ends at.
        door->set_localEulerAngles(Engine::Vector3(e.x, 0, e.z));
    }
    _shaking = {};
}

}  // namespace GameCore::InteractiveObject::Door
