#include "GameCore/Item/ExpForPickup.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Item/ItemTag.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ExpForPickup, "GameCore.Item.ExpForPickup").Base("Engine.Behaviour");

namespace {
// The match's experience multiplier times the profile's experience for the event. The profile's
// table of event experience and the multiplier live with the match flow and the profile; the
// merge wires them here.
double ExperienceFor(Data::GameEventType) { return 0.0; }
}  // namespace

void ExpForPickup::Awake() {
    _itemTag.Reset(GetComponent<ItemTag>());
    if (_itemTag) _itemTag->PickUpItem.Subscribe(ItemHandler(this, &ExpForPickup::OnPickUp));
}

void ExpForPickup::OnDestroy() {
    if (_itemTag) _itemTag->PickUpItem.UnSubscribe(ItemHandler(this, &ExpForPickup::OnPickUp));
}

void ExpForPickup::OnPickUp(ItemTag* tag) {
    GameEventManager::onCollectResource.Invoke(Res::TypeEnum::EXP, ExperienceFor(type));
    tag->PickUpItem.UnSubscribe(ItemHandler(this, &ExpForPickup::OnPickUp));
}

}  // namespace GameCore::Item
