// Item generation pieces: coin stacks and their models, items handed out on request, the
// tap stub, and the item root's own rules.
#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/InteractiveStub.h"
#include "GameCore/Item/Collectable/CollectableItem_Coins.h"
#include "GameCore/Item/Generator/GenerateItemOnRequire.h"
#include "GameCore/Item/Generator/ItemGeneratorCoins.h"
#include "GameCore/Item/ItemCreator.h"
#include "ItemsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace ItemsTests {

using Generation = ItemsFixture;

// A model stands for a tenth of max minus min, in whole coins: 10..110 gives 10, so 35 coins show
// 3 models. 10..15 gives 0, and then no model shows. 5..25 gives 2, so 200 coins would ask for 100
// models, but the expected count stops at 6.
TEST_F(Generation, ACoinStackShowsAModelPerTenthOfThePackRange) {
    struct Case {
        int count, min, max, shown;
    };
    for (Case c : {Case{35, 10, 110, 3}, Case{35, 10, 15, 0}, Case{200, 5, 25, 6}}) {
        auto* pile = ItemCreator::CreateItem<CollectableItem_Coins>(ItemType::Coin, TemplateType::Scene);
        pile->Set(c.count, {c.min, c.max});
        int shown = 0;
        // activeSelf adds 0 or 1 and looks at the child's own switch, so the state of the parents
        // doesn't matter.
        for (auto* child : pile->_coins->transform()->Children()) shown += child->gameObject()->activeSelf();
        EXPECT_EQ(shown, c.shown) << c.count << " in " << c.min << ".." << c.max;
        EXPECT_EQ(pile->count, c.count);
        EXPECT_EQ(pile->type, Res::TypeEnum::COINS);
    }
}

TEST_F(Generation, DrawsAreDistinctAndNeverMoreThanThereAreNumbers) {
    auto draws = ItemGeneratorCoins::genRands(5, 7);
    // Fatal, because front and back below need a non-empty vector.
    ASSERT_EQ(draws.size(), 5u);
    // Sorting brings equal numbers together, which std::unique needs to find them, and puts the
    // smallest first and the largest last for the range checks.
    std::sort(draws.begin(), draws.end());
    EXPECT_EQ(std::unique(draws.begin(), draws.end()), draws.end());
    EXPECT_GE(draws.front(), 0);
    EXPECT_LT(draws.back(), 7);
    // Eight distinct numbers can't come from 0..6.
    EXPECT_THROW(ItemGeneratorCoins::genRands(8, 7), std::out_of_range);
}

TEST_F(Generation, CopiesAreNamedAfterTheirKindAndIgnoreThePlayer) {
    GameObject* body = GameObject::Create("PlayerBody");
    auto* cc = body->AddComponent<Engine::CharacterController>();
    auto* player = body->AddComponent<Amble::Player>();
    // The player is set before the spawn, so the copy is made while there is a collider to ignore.
    GameManager::Instance()->Player.Reset(player);
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 0, 3});
    EXPECT_EQ(key->name(), "Key_Hall");
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(key->Colliders[0].get(), cc));
}

TEST_F(Generation, IdsKeepCountingAndRegistrationIsOnce) {
    auto a = std::make_shared<GameCore::Item::Item>(ItemType::Ball);
    auto b = std::make_shared<GameCore::Item::Item>(ItemType::Ball);
    // Compared with each other, not with a fixed number, since items made earlier may have used up
    // ids.
    EXPECT_EQ(b->Id(), a->Id() + 1);
    ItemTag* first = Spawn(ItemType::Ball, {1, 0, 3});
    Spawn(ItemType::Ball, {2, 0, 3});
    EXPECT_EQ(root->ItemPresenter()->GetItemTagByType(ItemType::Ball), first);
    EXPECT_THROW(root->ItemPresenter()->AddItem(root->ItemPresenter()->GetItemByTag(first), first),
                 std::invalid_argument);
    EXPECT_THROW(root->ItemPresenter()->GetItemTagById(-5), std::logic_error);
}

TEST_F(Generation, AnItemOnRequestIsHandedOutOnceOrEveryTime) {
    for (bool multiple : {false, true}) {
        GameObject* go = GameObject::Create(multiple ? "Many" : "One");
        // Inactive until the cell, the model and the mode are set, so the giver doesn't start half
        // wired.
        go->SetActive(false);
        auto* cell = go->AddComponent<BoolCellContainer>();
        ItemTag* model = ItemCreator::CreateItem<ItemTag>(ItemType::Key_Hall, TemplateType::Scene);
        auto* giver = go->AddComponent<GenerateItemOnRequire>();
        giver->_isActive.Reset(cell);
        giver->_itemTag.Reset(model);
        giver->_multipleСreation = multiple;
        go->SetActive(true);
        h->Step();
        // Taken after the model is made, so the model can't be counted as handed out.
        size_t before = root->ItemPresenter()->Items().size();
        cell->SetValue(true);
        // The request is reset at once, which lets the next SetValue(true) be a change again.
        EXPECT_FALSE(cell->Cell.value());
        EXPECT_EQ(go->activeSelf(), multiple);
        if (multiple) cell->SetValue(true);
        EXPECT_EQ(root->ItemPresenter()->Items().size(), before + (multiple ? 2 : 1));
    }
}

TEST_F(Generation, AStubKeepsThePromptButSwallowsTheTap) {
    ItemTag* key = Spawn(ItemType::Key_Hall, {0, 1.5f, 1.0f});
    h->Step();
    auto* stub = key->gameObject()->AddComponent<InteractiveObject::InteractiveStub>();
    h->Step(2);
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->Name, "Items/Key_Hall");
    ui.perform();
    EXPECT_TRUE(inventory().IsEmpty());
    // With the stub gone the same tap must work; the steps let the selection settle before perform
    // is called again.
    Engine::Object::Destroy(stub);
    h->Step(2);
    ui.perform();
    EXPECT_FALSE(inventory().IsEmpty());
}

}  // namespace ItemsTests
