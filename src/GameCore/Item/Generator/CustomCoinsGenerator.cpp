/*
 * Replaces a marker in the scene with a coin pile at start. The pile's size comes from the current
 * difficulty, looked up by CoinPosition, and its pose and optional parent come from the marker.
 */
#include "GameCore/Item/Generator/CustomCoinsGenerator.h"

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Item/Collectable/CollectableItem_Coins.h"
#include "GameCore/Item/ItemCreator.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Item {

ENGINE_REGISTER(CustomCoinsGenerator, "GameCore.Item.CustomCoinsGenerator").Base("Engine.Behaviour");

void CustomCoinsGenerator::Fields(Engine::FieldVisitor& f) {
    f("CoinPosition", CoinPosition);
    f("isKinematic", isKinematic);
    f("isSetCurrentParent", isSetCurrentParent);
}

void CustomCoinsGenerator::Start() {
    DifficultyController* difficulty = DifficultyController::Instance();
    DifficultyData* data = difficulty ? difficulty->GetCurrentDifficultyData() : nullptr;
    // A house loaded without the application root has no difficulty: the marker stays.
    if (!data) return;
    int count = data->ItemGeneratorConfig.customCoinsConfig.GetCountData(CoinPosition);
    // A count of 0 means no pile, and the marker object stays active.
    if (count == 0) return;
    auto* pile = ItemCreator::CreateItem<CollectableItem_Coins>(ItemType::Coin, TemplateType::Scene);
    pile->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    // A pile without a Rigidbody is accepted; isKinematic then has no effect.
    if (auto* body = pile->GetComponent<Engine::Rigidbody>()) body->set_isKinematic(isKinematic);
    if (isSetCurrentParent) pile->transform()->SetParent(transform()->parent(), true);
    gameObject()->SetActive(false);
    // The one-argument Set shows all coin models whatever the count, so the pile's look does not
    // reflect its size.
    pile->Set(count);
}

}  // namespace GameCore::Item
