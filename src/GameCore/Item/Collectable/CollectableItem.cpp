/*
 * Turns an interaction into a resource gain: listeners of onCollectResource get the type and
 * amount, and the scene object is then destroyed.
 */
#include "GameCore/Item/Collectable/CollectableItem.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(CollectableItem, "GameCore.Item.CollectableItem").Base("Engine.Behaviour");

void CollectableItem::Fields(Engine::FieldVisitor& f) {
    f("resourceType", type);  // "type" names the component itself
    f("count", count);
    f("soundId", soundId);
    f("CanClickOnObj", canClickOnObj_);
}

void CollectableItem::Action(Engine::GameObject*) {
    // The amount is widened to double because the event carries fractional amounts too. The object
    // is destroyed last, after the event and the sound have used its fields.
    GameEventManager::onCollectResource.Invoke(type, static_cast<double>(count));
    AudioManager::Play(PlaySettings(soundId, SoundCategory::Interactive));
    Disable();
}

void CollectableItem::Disable() { Engine::Object::Destroy(gameObject()); }

}  // namespace GameCore::Item
