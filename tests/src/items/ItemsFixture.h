/*
 * Runs a test scene in an engine with a fixed time step and keeps the UI callbacks the game hands
 * out, so that a test plays a tap by calling one of them. SetUp subscribes to the UI events, loads
 * kScene, makes one step and then takes the item root, the camera and the hand view from the
 * scene. A test places items with Spawn or Registered, steps h so that selection and physics
 * react, and reads the result through Target, inventory and ui. The UI events outlive a test, so
 * TearDown empties the ones it used before the engine goes.
 */
#pragma once
// A small match scene built from text: the item root with the authored rows and templates,
// the generator, an eye with the selection, the hand view and the item actions, and the plain
// in-game message. Items are made through the generator and placed by the tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "UI/InGame/UIHand.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Text.h"

namespace ItemsTests {

using namespace GameCore;
using namespace GameCore::Item;
using Engine::GameObject;
using Engine::Vector3;
using InteractiveObject::VisualInteraction;

// Objects refer to each other by # and id, while the tests find them by name, as in
// Hud/InGameMessage/Label, so both must be kept in step with their users. The eye at (0, 1.5, 0)
// has no rotation and looks along +z with a ray of 1.5: an item at (0, 1.5, 1) is in reach.
// Positions are relative to the parent, so the drop point ends up at (0.1, 1.2, 0.8). The item
// point and the default point coincide, so the view starts at rest.
inline constexpr const char* kScene = R"({ "objects": [
  { "id": "gm", "name": "GameManager", "components": [{ "type": "GameCore.GameManager" }] },
  { "id": "root", "name": "StartUp", "components": [
      { "type": "GameCore.Item.StartUp", "itemItemGenerator": "#generator", "_configItemsCollection": "#root", "_itemTemplateCollector": "#root" },
      { "type": "GameCore.Item.ConfigItemsCollection", "ItemsConfig": "config/ItemsConfig.json" },
      { "type": "GameCore.Item.ItemTemplateCollector", "_templates": [
          { "Type": 0, "TemplateType": 1, "TemplateObject": "templates/items/Key_Hall.json" },
          { "Type": 1, "TemplateType": 1, "TemplateObject": "templates/items/CodeHint.json" },
          { "Type": 2, "TemplateType": 1, "TemplateObject": "templates/items/Ball.json" },
          { "Type": 5, "TemplateType": 1, "TemplateObject": "templates/items/Flashlight.json" },
          { "Type": 14, "TemplateType": 1, "TemplateObject": "templates/items/RemoteController.json" },
          { "Type": 15, "TemplateType": 1, "TemplateObject": "templates/items/Coin.json" } ] } ] },
  { "id": "generator", "name": "ItemGenerator", "components": [{ "type": "GameCore.Item.ItemGenerator" }] },
  { "id": "eye", "name": "Eye", "position": [0, 1.5, 0], "components": [
      { "type": "GameCore.InteractiveObject.ActionCamera", "_rayDistance": 1.5, "rayStretchingPercent": 150 } ] },
  { "id": "hand", "name": "HandView", "parent": "eye", "components": [{ "type": "UIHand", "_itemTransform": "#anchor" }] },
  { "id": "anchor", "name": "ItemPoint", "parent": "hand", "position": [0.2, -0.2, 0.4] },
  { "id": "rest", "name": "DefaultPoint", "parent": "hand", "position": [0.2, -0.2, 0.4] },
  { "id": "drop", "name": "DropPoint", "parent": "hand", "position": [0.1, -0.3, 0.8] },
  { "id": "throw", "name": "ThrowPoint", "parent": "hand", "position": [0.15, -0.05, 0.55] },
  { "id": "look", "name": "LookPoint", "parent": "hand", "position": [0, 0, 0.3] },
  { "id": "actions", "name": "ItemActions", "components": [
      { "type": "GameCore.ItemSystemControllers.DropItemActionController", "_currentItemTransform": "#anchor", "_targetDropPos": "#drop", "_defaultPosition": "#rest", "_speed": 3 },
      { "type": "GameCore.ItemSystemControllers.ThrowItemActionController", "_iconType": 4, "_currentItemTransform": "#anchor", "_targetDropPos": "#throw", "_defaultPosition": "#rest", "_speed": 3 },
      { "type": "GameCore.ItemSystemControllers.LookItemActionController", "_iconType": 2, "_currentItemTransform": "#anchor", "_targetLookPos": "#look", "_targetNonLookPos": "#rest", "_speed": 3 },
      { "type": "GameCore.ItemSystemControllers.FlashlightActionController", "_iconType": 5 },
      { "type": "GameCore.ItemSystemControllers.RemoteActionController", "_iconType": 3 },
      { "type": "GameCore.InteractiveObject.ActionManager", "_actionCamera": "#eye", "_lookController": "#actions", "_throwController": "#actions", "_dropController": "#actions", "_flashlightController": "#actions", "_remoteActionController": "#actions" } ] },
  { "id": "hud", "name": "Hud", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Canvas" }] },
  { "id": "message", "name": "InGameMessage", "parent": "hud", "layer": "UI", "components": [
      { "type": "Engine.RectTransform" }, { "type": "GameCore.UI.InGame.InGameMessage", "label": "#message_text" } ] },
  { "id": "message_text", "name": "Label", "parent": "message", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Text" }] },
  { "id": "item_message", "name": "InGameItemMessage", "parent": "hud", "layer": "UI", "components": [
      { "type": "Engine.RectTransform" }, { "type": "GameCore.UI.InGame.InGameItemMessage", "label": "#item_message_text", "container": "#item_message_box" } ] },
  { "id": "item_message_box", "name": "Container", "parent": "item_message", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }] },
  { "id": "item_message_text", "name": "Label", "parent": "item_message_box", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Text" }] }
] })";

// Records the UI events of the selection and the hand, in order.
struct UiLog {
    // One word per event, in the order of arrival.
    std::vector<std::string> names;
    // The callbacks handed out last, replaced by the next event of their kind; calling one stands
    // for the tap on its button.
    Action<> perform, itemAction, drop;
    InteractiveObject::ActionIconType itemIcon = InteractiveObject::ActionIconType::Handle;
    bool dropShown = false;
    std::string caption, message;
};

class ItemsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache and the log outlast a test, so what an earlier one left is removed first.
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        // Frame and physics step are both 0.02 s, so a Step is one of each and 50 make a second.
        // The fixed seed makes random draws repeat from run to run.
        h = std::make_unique<Engine::Testing::EngineHarness>(Engine::Testing::HarnessOptions{
            .frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 12345});
        // Added before the scene loads, so its objects find the physics when they start.
        h->runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        // Before the load, so that announcements made while the scene starts are recorded too.
        Subscribe();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a scene
        // that didn't load.
        ASSERT_NE(h->LoadSceneJson(kScene, "Match"), nullptr);
        h->Step();
        root = StartUp::Instance();
        ASSERT_NE(root, nullptr);
        camera = GameObject::Find("Eye")->GetComponent<InteractiveObject::ActionCamera>();
        hand = GameObject::Find("HandView")->GetComponent<UIHand>();
    }
    void TearDown() override {
        // The callbacks point into this fixture, so they go before the engine: events raised while
        // the scene is destroyed then don't reach the log.
        Unsubscribe();
        h.reset();
    }

    void Subscribe() {
        UIEventManager::OnInteractionActionChanged.Subscribe(Action<Action<>, InteractiveObject::ActionIconType, bool>(
            [this](Action<> a, InteractiveObject::ActionIconType, bool) {
                ui.perform = a;
                ui.names.push_back("action");
            }));
        UIEventManager::ObjectOnTargetChanged.Subscribe(Action<bool, std::string>([this](bool, std::string text) {
            ui.caption = text;
            ui.names.push_back("target");
        }));
        UIEventManager::OnIneractionItem.Subscribe(Action<Action<>, InteractiveObject::ActionIconType>(
            [this](Action<> a, InteractiveObject::ActionIconType icon) {
                ui.itemAction = a;
                ui.itemIcon = icon;
                ui.names.push_back("item");
            }));
        UIEventManager::OnCandDropItem.Subscribe(Action<Action<>, InteractiveObject::ActionIconType, bool>(
            [this](Action<> a, InteractiveObject::ActionIconType, bool shown) {
                ui.drop = a;
                ui.dropShown = shown;
                ui.names.push_back("drop");
            }));
        // No word is added to names, so a message can't disturb the orders the tests expect.
        UIEventManager::OnIngameMessage.Subscribe(Action<std::string>([this](std::string m) { ui.message = m; }));
    }
    // Empties the five lists whole, so callbacks that others added go as well: call it when the
    // test is over. An event added to Subscribe needs its loop here too.
    void Unsubscribe() {
        // The registries live for the run: leave them as the test found them.
        for (auto& cb : UIEventManager::OnInteractionActionChanged.GetInvocationList())
            UIEventManager::OnInteractionActionChanged.UnSubscribe(cb);
        for (auto& cb : UIEventManager::ObjectOnTargetChanged.GetInvocationList())
            UIEventManager::ObjectOnTargetChanged.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnIneractionItem.GetInvocationList())
            UIEventManager::OnIneractionItem.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnCandDropItem.GetInvocationList())
            UIEventManager::OnCandDropItem.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnIngameMessage.GetInvocationList())
            UIEventManager::OnIngameMessage.UnSubscribe(cb);
    }

    // A registered world item of the kind at position, held still.
    ItemTag* Spawn(ItemType kind, const Vector3& position) {
        // The generator also registers the item with the presenter, which GetItemByTag in
        // Registered relies on.
        ItemTag* tag = root->ItemGenerator()->GenerateItem(kind, nullptr);
        tag->transform()->set_position(position);
        // A kind without a Rigidbody is just placed. For the others a drop ends the kinematic
        // hold, but gravity stays off, so they float on with the push.
        if (tag->Rigidbody) {
            tag->Rigidbody->set_isKinematic(true);
            tag->Rigidbody->set_useGravity(false);
        }
        return tag;
    }
    // A registered item lying aside, for tests that use the inventory directly.
    std::shared_ptr<GameCore::Item::Item> Registered(ItemType kind) {
        // (9, 0, 9) is about 12.8 from the eye, far outside the ray of 1.5, so these items don't
        // become targets.
        return root->ItemPresenter()->GetItemByTag(Spawn(kind, {9, 0, 9}));
    }
    // A static box on the default layer.
    GameObject* Wall(const Vector3& position, const Vector3& size) {
        GameObject* go = GameObject::Create("Wall");
        go->transform()->set_position(position);
        // Without a VisualInteraction the box can block the ray but not be selected.
        go->AddComponent<Engine::BoxCollider>()->set_size(size);
        return go;
    }
    void LookAt(const Vector3& point) { camera->transform()->LookAt(point); }
    // CurrentInteractive is read only while there is an action, so no target means null. After a
    // change in the scene, call Step before asking.
    VisualInteraction* Target() const { return camera->ActionIsFull() ? camera->CurrentInteractive() : nullptr; }
    static InteractiveObject::VisualInteraction* VisualOf(ItemTag* tag) {
        return tag->GetComponent<InteractiveObject::VisualInteraction>();
    }
    bool Targets(ItemTag* tag) const {
        // The selection may hold another VisualInteraction than the item's own, so their Obj are
        // compared instead of the pointers. The tag must have a VisualInteraction.
        auto* copy = Target();
        return copy && copy->Obj == VisualOf(tag)->Obj;
    }
    Inventory& inventory() { return *root->Inventory(); }
    static int Layer(const char* name) { return Engine::LayerMask::NameToLayer(name); }

    // Owns the engine and with it the scene; root, camera and hand just point into it and must not
    // be used after TearDown.
    std::unique_ptr<Engine::Testing::EngineHarness> h;
    UiLog ui;
    StartUp* root = nullptr;
    InteractiveObject::ActionCamera* camera = nullptr;
    UIHand* hand = nullptr;
};

}  // namespace ItemsTests
