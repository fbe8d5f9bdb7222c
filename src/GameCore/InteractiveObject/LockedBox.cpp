/*
 * Takes a box from locked through unlocked to opened, one animation at a time. Taps come in
 * through Action and changes of isOpen through OnOpen; both use PlayAnim, which blocks the box and
 * starts a timer. Update drives that timer until OnAnimEnd lifts the block or, after the opening
 * animation, retires the box. The isOpen and isLock cells are only read here.
 */
#include "GameCore/InteractiveObject/LockedBox.h"

#include <stdexcept>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/Hand/IHand.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(LockedBox, "GameCore.InteractiveObject.LockedBox").Base("Engine.Behaviour");

void LockedBox::Fields(Engine::FieldVisitor& f) {
    f("CanClickOnObj", canClickOnObj);
    f("AnimStngs", animStngs);
    f("CanClick", CanClick);
    f("isOpen", isOpen);
    f("isLock", isLock);
    f("visualInteraction", visualInteraction);
    f("animator", animator);
    f("animDelay", animDelay);
    f("openAnimName", openAnimName);
    f("lockAnimName", lockAnimName);
    f("unlockAnimName", unlockAnimName);
    f("openSoundName", openSoundName);
    f("lockSoundName", lockSoundName);
    f("unlockSoundName", unlockSoundName);
    f("requeredItem", requeredItem);
    f("lockedMessage", lockedMessage);
}

void LockedBox::Awake() {
    if (!isOpen || !isLock) throw std::runtime_error("LockedBox '" + gameObject()->name() + "': isOpen and isLock are required");
}

// Bind also reports the current value, so a box whose isOpen is already true plays its unlock
// animation at start.
void LockedBox::Start() { binding_ = isOpen->Cell.Bind(Tidepool::Callback<bool>(this, &LockedBox::OnOpen)); }

void LockedBox::OnDestroy() { binding_.Dispose(); }

void LockedBox::Update() {
    if (!timerAnim) return;
    timerAnim->Update();
    // Dropped here: the timer is still inside its finish while that runs.
    if (dropTimer_) timerAnim.reset();
    dropTimer_ = false;
}

void LockedBox::OnOpen(bool value) {
    // A true that arrives during an animation is dropped, not queued: the unlock animation is
    // skipped, but a later tap can still open the box because Action reads isOpen itself.
    if (value && !isPlayAnim) PlayAnim(unlockAnimName, unlockSoundName, false);
}

bool LockedBox::HoldsRequired() const {
    if (!requeredItem) return true;
    Item::StartUp* root = Item::StartUp::Instance();
    if (!root || !root->Inventory()) return false;
    const auto& held = root->Inventory()->Hand().Item();
    if (!held) return false;
    // Compares tag pointers, so the held item's id must lead to this very tag.
    return Item::StartUp::FindItemTag(held->Id()) == requeredItem.get();
}

void LockedBox::Action(Engine::GameObject*) {
    if (!isPlayAnim && !opened_ && HoldsRequired()) {
        // isLock is tested first: with both cells true the box jiggles and does not open.
        if (isLock->Cell.value()) PlayAnim(lockAnimName, lockSoundName, false);
        else if (isOpen->Cell.value()) PlayAnim(openAnimName, openSoundName, true);
    }
    // Kept outside the block above, so a tap on a locked box shows the message even during an
    // animation or without the required item in hand.
    if (isLock->Cell.value()) UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(lockedMessage));
}

void LockedBox::SetVisual(bool enabled) {
    if (visualInteraction) visualInteraction->set_enabled(enabled);
}

void LockedBox::PlayAnim(const std::string& anim, const std::string& sound, bool thenClose) {
    if (animator && !anim.empty()) animator->Play(anim);
    PlaySettings settings(sound, SoundCategory::Interactive);
    settings.DDDLevel = 1;
    settings.relVolume = 1;
    settings.initiator.Reset(transform());
    if (!sound.empty()) AudioManager::Play(settings);
    isPlayAnim = true;
    SetVisual(false);
    closeAfter_ = thenClose;
    // The block lasts animDelay whatever the length of the animation: with 1, a two-second clip is
    // still playing when taps work again.
    timerAnim = std::make_unique<Timer>(animDelay, false);
    dropTimer_ = false;
    timerAnim->SetOnFinish(GameCore::Action<>(this, &LockedBox::OnAnimEnd));
}

void LockedBox::OnAnimEnd() {
    isPlayAnim = false;
    SetVisual(true);
    dropTimer_ = true;
    if (closeAfter_) {
        closeAfter_ = false;
        opened_ = true;
        if (CanClick) CanClick->SetValue(false);
        // Undoes the SetVisual(true) above, so an opened box stays without its visual interaction.
        SetVisual(false);
    }
}

}  // namespace GameCore::InteractiveObject
