/*
 * Turns physics contacts into flips of the IsActive cell. The collision and trigger callbacks each
 * look for an ItemTag on the arriving object and pass it to Apply, which compares its type, writes
 * the cell and may switch the colliders off. Apply never touches the tween: that follows the cell
 * through the subscription made in Start, until OnDestroy disposes it.
 */
#include "GameCore/InteractiveObject/Button/InteractiveCollisionButton.h"

#include <stdexcept>

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Tools/LexiLoc.h"
#include "Statistic/GameMetrics.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace GameCore::InteractiveObject::Button {

ENGINE_REGISTER(InteractiveCollisionButton, "GameCore.InteractiveObject.Button.InteractiveCollisionButton")
    .Base("Engine.Behaviour");

void InteractiveCollisionButton::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("_isTrigger", _isTrigger);
    f("_colliders", _colliders);
    f("CanClickOnButton", CanClickOnButton);
    f("IsActive", IsActive);
    f("Tween", Tween);
    f("isNeedDisableGhost", isNeedDisableGhost);
}

void InteractiveCollisionButton::Awake() {
    if (!IsActive)
        throw std::runtime_error("InteractiveCollisionButton '" + gameObject()->name() + "': IsActive is required");
}

void InteractiveCollisionButton::Start() {
    if (IsActive) binding_ = IsActive->Cell.Bind(Tidepool::Callback<bool>(this, &InteractiveCollisionButton::OnActive));
    // This has an effect only when IsCantTurnOff is also set, because Disable returns early
    // without it.
    if (isNeedDisableGhost && DifficultyController::CurrentType() == DifficultyType::Ghost) Disable();
}

void InteractiveCollisionButton::OnDestroy() { binding_.Dispose(); }

void InteractiveCollisionButton::OnActive(bool value) {
    if (!Tween) return;
    if (value) Tween->Play();
    else Tween->PlayBackward();
}

// Nothing in this class turns the colliders back on, so with IsCantTurnOff the first accepted item
// is also the last, whichever way it flipped the cell.
void InteractiveCollisionButton::Disable() {
    if (!_properties.IsCantTurnOff) return;
    for (auto& c : _colliders)
        if (c) c->set_enabled(false);
}

void InteractiveCollisionButton::OnCollisionEnter(const Engine::Collision& collision) {
    // _isTrigger picks one of the two callbacks, so the same button never answers both a collision
    // and a trigger entry.
    if (_isTrigger) return;
    Engine::Collider* other = collision.collider();
    if (!Engine::Alive(other) || !other->CompareTag("InteractiveItem")) return;
    Engine::GameObject* go = other->gameObject();
    // This path is stricter than the trigger one: the collider needs the "InteractiveItem" tag,
    // and the ItemTag must sit on the same object as the VisualInteraction found through the
    // parents.
    auto* visual = go->GetComponentInParent<VisualInteraction>();
    Item::ItemTag* tag = visual ? visual->GetComponent<Item::ItemTag>() : nullptr;
    Apply(tag);
}

void InteractiveCollisionButton::OnTriggerEnter(Engine::Collider* other) {
    if (!_isTrigger || !Engine::Alive(other)) return;
    Apply(other->gameObject()->GetComponentInParent<Item::ItemTag>());
}

void InteractiveCollisionButton::Apply(Item::ItemTag* item) {
    if (!item || item->ItemType() != _properties.TargetItemType) return;
    // Awake throws when the cell is absent, so it is used here without a check. Two matching hits
    // take it from false to true and back to false, unless Disable ends the sequence after the
    // first.
    IsActive->SetValue(!IsActive->Cell.value());
    Disable();
    Analytics::GameMetrics::SendGameItem("", std::string(Item::ItemTypeName(_properties.TargetItemType)));
}

void InteractiveCollisionButton::Action(Engine::GameObject*) {
    UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.LockMessage));
}

}  // namespace GameCore::InteractiveObject::Button
