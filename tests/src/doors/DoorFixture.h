/*
 * Builds a one-door match scene from a JSON template and records the events it raises, so a test
 * can tap the door and then read its cells, its leaf angle and the recorded lists. Load has to run
 * before the other helpers, because it creates the harness and fills the pointers they use.
 * DoorSetup supplies the text that goes into the template's placeholders. The lists are filled by
 * handlers on static events that capture the fixture, so TearDown empties those events before the
 * harness is destroyed.
 */
#pragma once
// A small match scene with the item root (for keys) and one door: its open and lock containers,
// the leaf with the swing runner, the slide, the bot barrier, two entry points and a creak
// controller that creaks on every player move of a door.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineHarness.h"

namespace DoorTests {

using namespace GameCore;
using Door = GameCore::InteractiveObject::Door::InteractiveBaseDoor;
using Engine::GameObject;
using Engine::Vector3;

// %SPEC% is replaced by the door's settings.
inline constexpr const char* kScene = R"({ "objects": [
  { "id": "root", "name": "StartUp", "components": [
      { "type": "GameCore.Item.StartUp", "itemItemGenerator": "#generator", "_configItemsCollection": "#root", "_itemTemplateCollector": "#root" },
      { "type": "GameCore.Item.ConfigItemsCollection", "ItemsConfig": "config/ItemsConfig.json" },
      { "type": "GameCore.Item.ItemTemplateCollector", "_templates": [
          { "Type": 0, "TemplateType": 1, "TemplateObject": "templates/items/Key_Hall.json" },
          { "Type": 2, "TemplateType": 1, "TemplateObject": "templates/items/Ball.json" } ] } ] },
  { "id": "generator", "name": "ItemGenerator", "components": [{ "type": "GameCore.Item.ItemGenerator" }] },
  { "id": "crunch", "name": "Crunch", "components": [{ "type": "GameCore.CrunchController", "_chanceDoor": 100 }] },
  { "id": "open", "name": "DoorIsOpen", "components": [{ "type": "GameCore.BoolCellContainer", "Value": %OPEN% }] },
  { "id": "lock", "name": "DoorIsLock", "components": [{ "type": "GameCore.BoolCellContainer", "Value": %LOCK% }] },
  { "id": "gate", "name": "CanClick", "components": [{ "type": "GameCore.BoolCellContainer", "Value": true }] },
  { "id": "door", "name": "Door", "position": [%X%, 0, 0], "components": [
      { "type": "%TYPE%",
        "_properties": %SPEC%,
        "_devSettings": { "DoorIsOpen": "#open", "DoorIsLock": "#lock", "CanClickOnDoor": "#gate", "Tween": "#leaf",
                          "LumoTweener": "#slide", "BarrageBot": "#barrier", "Portal": "#door", "doorHandle": "#leaf" },
        "_interactionAnimSettings": { "EnterPointList": ["#front", "#back"] } },
      { "type": "Engine.OcclusionPortal" } ] },
  { "id": "leaf", "name": "Leaf", "parent": "door", "components": [
      { "type": "Engine.TweenAnimation", "enabled": false,
        "tweens": [{ "property": "localEulerAngles", "from": [0, 0, 0], "to": [0, 90, 0], "duration": 1 }],
        "onComplete": [{ "target": "#door", "component": "GameCore.InteractiveObject.Door.InteractiveBaseDoor", "method": "OnTweenFinished" }] } ] },
  { "id": "slide", "name": "Slide", "parent": "door", "components": [
      { "type": "Lumo.LumoTweener", "_playOnEnable": false, "_tweenDataList": [{ "type": 0, "tag": "Mover" }] } ] },
  { "id": "barrier", "name": "Barrier", "parent": "door" },
  { "id": "front", "name": "Front", "parent": "door", "position": [0, 0, 1] },
  { "id": "back", "name": "Back", "parent": "door", "position": [0, 0, -1] },
  { "id": "lockobj", "name": "Lock", "parent": "door", "position": [0.4, 1, 0] },
  { "id": "final", "name": "FinalLeaf", "tag": "FinalDoor", "position": [0, 0, 5] }
] })";

// The defaults describe a closed, unlocked door at the origin that player and bot may both open.
// The strings are pasted into the JSON as they stand, so spec has to be a complete JSON object and
// type a component name without quotes.
struct DoorSetup {
    std::string spec = R"({ "IsDoorOpenWithPlayer": true, "BotCanOpen": true })";
    bool open = false;
    bool locked = false;
    // World x of the door. Moving it changes the side of the door on which the world origin lies,
    // and with that the direction of the swing.
    float x = 0;
    std::string type = "GameCore.InteractiveObject.Door.InteractiveBaseDoor";
};

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again: "a" to "aa" turns "aba" into "aabaa". The pattern must not be empty, because an
// empty one matches at every position and the loop would not end.
inline std::string Replace(std::string s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

class DoorFixture : public ::testing::Test {
protected:
    // Removes every handler on these events, not just those added by Load. The events outlive the
    // fixture, and a handler left behind would write into the lists of a destroyed test.
    void TearDown() override {
        for (auto& cb : GameEventManager::OnDoorStateChanged.GetInvocationList())
            GameEventManager::OnDoorStateChanged.UnSubscribe(cb);
        for (auto& cb : GameEventManager::OnAttention.GetInvocationList())
            GameEventManager::OnAttention.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnIngameMessage.GetInvocationList())
            UIEventManager::OnIngameMessage.UnSubscribe(cb);
        for (auto& cb : UIEventManager::OnInGameItemMessage.GetInvocationList())
            UIEventManager::OnInGameItemMessage.UnSubscribe(cb);
        // Comes last, so that anything raised while the scene is destroyed no longer reaches the
        // lists.
        h.reset();
    }

    // The handlers are attached before the scene is loaded and the pointers are looked up after
    // its first frame. A failed ASSERT returns from this function only, which leaves the pointers
    // null.
    void Load(const DoorSetup& setup = {}) {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        // Frame time and physics step are equal, so one Step is one frame with one physics step of
        // 0.02 s. The fixed seed makes random choices repeat from run to run.
        h = std::make_unique<Engine::Testing::EngineHarness>(Engine::Testing::HarnessOptions{
            .frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 12345});
        h->runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<Engine::AnimationWorld>());
        GameEventManager::OnDoorStateChanged.Subscribe(
            Action<Door*, bool>([this](Door*, bool open) { changes.push_back(open); }));
        GameEventManager::OnAttention.Subscribe(
            Action<Attention>([this](Attention a) { attentions.push_back(a.targetPosition); }));
        UIEventManager::OnIngameMessage.Subscribe(
            Action<std::string>([this](std::string m) { messages.push_back(m); }));
        UIEventManager::OnInGameItemMessage.Subscribe(
            Action<std::string, Item::ItemType>([this](std::string m, Item::ItemType) { itemMessages.push_back(m); }));
        // The spec goes in first, so a placeholder written inside a spec would be filled in by the
        // later calls too.
        std::string scene = Replace(kScene, "%SPEC%", setup.spec);
        scene = Replace(scene, "%OPEN%", setup.open ? "true" : "false");
        scene = Replace(scene, "%LOCK%", setup.locked ? "true" : "false");
        // A setup of -2 becomes "-2.000000", which is still a valid JSON number.
        scene = Replace(scene, "%X%", std::to_string(setup.x));
        scene = Replace(scene, "%TYPE%", setup.type);
        ASSERT_NE(h->LoadSceneJson(scene, "Match"), nullptr);
        // One frame lets the components start before the test touches them.
        h->Step();
        // Looked up by the base type, which also finds the door when the setup names the final
        // door's type.
        door = GameObject::Find("Door")->GetComponent<Door>();
        openCell = GameObject::Find("DoorIsOpen")->GetComponent<BoolCellContainer>();
        lockCell = GameObject::Find("DoorIsLock")->GetComponent<BoolCellContainer>();
        gate = GameObject::Find("CanClick")->GetComponent<BoolCellContainer>();
        leaf = GameObject::Find("Leaf")->transform();
        barrier = door->DevSettings().BarrageBot.get();
        // Drops what was reported during start-up, so tests count from their own first action. The
        // two message lists are not cleared here.
        changes.clear();
        attentions.clear();
    }

    // Reads the container, not the leaf: it is already true when the opening tap returns, while
    // the swing has yet to run.
    bool IsOpen() const { return openCell->Cell.value(); }
    // Brings the engine's angle into the range above -180 up to 180, so a swing to the negative
    // side compares directly: 270 becomes -90, and 90 stays 90.
    float LeafYaw() const {
        float y = leaf->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    void Seconds(float s) { h->StepSeconds(s); }
    // A registered key of the kind put into the player's hand.
    Item::ItemTag* GiveKey(Item::ItemType kind = Item::ItemType{}) {
        // The default kind has the value 0, the same as the ItemType in the keyed door's settings,
        // so GiveKey() without an argument yields a key that fits it.
        Item::StartUp* root = Item::StartUp::Instance();
        Item::ItemTag* tag = root->ItemGenerator()->GenerateItem(kind, nullptr);
        // A kinematic body is not moved by gravity or contacts, so the key stays put while it is
        // carried. A tag may come without a body.
        if (tag->Rigidbody) tag->Rigidbody->set_isKinematic(true);
        root->Inventory()->AddItem(tag);
        return tag;
    }
    Item::Inventory& inventory() { return *Item::StartUp::Instance()->Inventory(); }

    // Owns the running scene. The raw pointers below refer to objects inside it and are valid only
    // while it lives.
    std::unique_ptr<Engine::Testing::EngineHarness> h;
    Door* door = nullptr;
    BoolCellContainer* openCell = nullptr;
    BoolCellContainer* lockCell = nullptr;
    BoolCellContainer* gate = nullptr;
    Engine::Transform* leaf = nullptr;
    GameObject* barrier = nullptr;
    // The new state from each door event, oldest first, so {true, false} means opened and then
    // closed.
    std::vector<bool> changes;
    std::vector<Vector3> attentions;
    // Texts only: the item type that comes with an item message is not kept.
    std::vector<std::string> messages, itemMessages;
};

}  // namespace DoorTests
