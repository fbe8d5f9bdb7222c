/*
 * Builds the list of required items and the list of spawn points, then scatters the items over the
 * points. Start prepares both lists and runs the generators on this object, of which this class is
 * itself one. Each placed item uses up its point, so creatingPoints shrinks as generation goes on.
 * Items wanted later at a given pose share the same creation and registration path but take no
 * point.
 */
#include "GameCore/Item/Generator/ItemGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemCreator.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Quests/ItemLocationsCollector.h"
#include "GameCore/User/SaveManager.h"
#include "Tutorial/TutorialGameManager.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemGenerator, "GameCore.Item.ItemGenerator").Base("Engine.Behaviour");

namespace {
// A config without an item list yields no rows, so nothing is placed and no error is raised.
std::vector<NecessaryItem> ItemsOf(const Data::ItemGeneratorConfig& config) {
    return config.ItemConfig ? config.ItemConfig->ItemsToSpawn : std::vector<NecessaryItem>();
}
}  // namespace

Engine::Transform* ItemGenerator::ItemsParent() const { return itemsParent_ ? itemsParent_->transform() : nullptr; }

void ItemGenerator::Start() {
    _startUp.Reset(StartUp::Instance());
    if (!_startUp) throw std::out_of_range("ItemGenerator: no item root");
    // Until the game tutorial is finished the items come from the tutorial's config, and no
    // difficulty is needed.
    if (SaveManager::IsFinishGameTutorial()) {
        DifficultyController* difficulty = DifficultyController::Instance();
        DifficultyData* data = difficulty ? difficulty->GetCurrentDifficultyData() : nullptr;
        if (!data) throw std::out_of_range("ItemGenerator: no current difficulty");
        _itemTypes = ItemsOf(data->ItemGeneratorConfig);
    } else {
        _itemTypes = ItemsOf(Tutorial::TutorialGameManager::ItemGeneratorConfig());
    }
    Engine::GameObject* parent = Engine::GameObject::Create("Items Parent");
    parent->transform()->set_position(Engine::Vector3::zero);
    itemsParent_.Reset(parent);
    creatingPoints.clear();
    // The tag alone is not enough: an object tagged ItemTag must also carry a spawn point
    // component, or start-up stops here.
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag("ItemTag")) {
        auto* point = go->GetComponent<IItemTagCreating>();
        if (!point)
            throw std::out_of_range("ItemGenerator: " + go->name() + " is tagged ItemTag without a spawn point");
        creatingPoints.push_back(point);
    }
    // A sorted copy: the difficulty's authored list keeps its order for everyone else.
    std::stable_sort(_itemTypes.begin(), _itemTypes.end(),
                     [](const NecessaryItem& a, const NecessaryItem& b) { return a.Amount() < b.Amount(); });
    // This loop also reaches this object's own GenerateItem(), so the parent, points and sorted
    // rows must be ready before it.
    for (IItemGenerator* generator : gameObject()->GetComponents<IItemGenerator>()) generator->GenerateItem();
}

ItemTag* ItemGenerator::CreateRegistered(ItemType kind) {
    auto item = std::make_shared<Item>(kind);
    ItemTag* copy = ItemCreator::CreateItem<ItemTag>(kind, TemplateType::Scene);
    // The fallback lets callers create items before Start has stored the root; ItemsParent() is
    // still null then.
    StartUp* root = _startUp ? _startUp.get() : StartUp::Instance();
    if (!root) throw std::out_of_range("ItemGenerator: no item root");
    root->ItemPresenter()->AddItem(item, copy);
    copy->transform()->SetParent(ItemsParent(), true);
    return copy;
}

void ItemGenerator::GenerateItem() {
    for (const NecessaryItem& row : _itemTypes)
        for (int i = 0; i < row.Amount(); ++i) {
            ItemType kind = row.GetItemType();
            // Rebuilt for each copy, because the previous one removed its point. A kind with
            // Amount 3 and only 2 matching points places two copies and throws on the third.
            std::vector<IItemTagCreating*> free;
            for (auto* p : creatingPoints)
                if (p->IsContains(kind)) free.push_back(p);
            if (free.empty()) {
                Engine::Debug::LogError("нехватило спавн точек для " + std::string(ItemTypeName(kind)));
                throw std::out_of_range("ItemGenerator: too few spawn points for " + std::string(ItemTypeName(kind)));
            }
            // The index must stay below free.size(), so this relies on Range leaving out its upper
            // bound.
            IItemTagCreating* point =
                free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
            // The same pointer is in creatingPoints, since free was filled from it, so find always
            // succeeds.
            creatingPoints.erase(std::find(creatingPoints.begin(), creatingPoints.end(), point));
            Place(kind, point);
        }
}

void ItemGenerator::Place(ItemType kind, IItemTagCreating* point) {
    ItemTag* copy = CreateRegistered(kind);
    // The pose is set after CreateRegistered has parented the copy, so the point's pose is what
    // remains.
    copy->transform()->SetPositionAndRotation(point->TransformCreating(), point->RotationCreating());
    if (point->IsKinematic())
        if (auto* body = copy->GetComponent<Engine::Rigidbody>()) body->set_isKinematic(true);
    // Only observed points get their handler called; it links the copy to the point's cell.
    if (point->IsObserved()) point->ApplyCustomHandler(copy);
    std::shared_ptr<LocationData> location = point->Location();
    if (location)
        ItemLocationsCollector::Register(kind, location);
    else
        Engine::Debug::LogError(point->PointObject()->name() + "  Нет компонента локаций ");
    point->PointObject()->SetActive(false);
}

ItemTag* ItemGenerator::GenerateItem(ItemType kind, Engine::Transform* target) {
    ItemTag* copy = CreateRegistered(kind);
    // With a null target the copy keeps the pose it was created with. No location is registered on
    // this path.
    if (target) copy->transform()->SetPositionAndRotation(target->position(), target->rotation());
    return copy;
}

}  // namespace GameCore::Item
