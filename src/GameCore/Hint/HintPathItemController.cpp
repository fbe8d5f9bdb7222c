/*
 * Connects requests for a hint with the HintPath that draws it. The static ShowPath and ClearPath
 * only raise events, which the instance subscribed in Awake handles. A shown hint consists of the
 * enabled path, showPathTimer and the stored callback. The timer's finish merely sets a flag, and
 * Update then clears the path and calls the requester. An item update of the hand can stop the
 * trail earlier but leaves timer and callback running.
 */
#include "GameCore/Hint/HintPathItemController.h"

#include "Amble/Player.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Hint/ItemHolder.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(HintPathItemController, "GameCore.HintPathItemController").Base("Engine.Behaviour");

using ShowHandler = Action<Item::ItemType, Action<>>;

void HintPathItemController::Fields(Engine::FieldVisitor& f) { f("pathSettings", pathSettings); }

void HintPathItemController::ShowPath(Item::ItemType type, Action<> OnEnded) { OnShowPath.Invoke(type, OnEnded); }

void HintPathItemController::ClearPath() { OnClearPath.Invoke(); }

void HintPathItemController::Awake() {
    OnShowPath.Subscribe(ShowHandler(this, &HintPathItemController::HandleShowPath));
    OnClearPath.Subscribe(Action<>(this, &HintPathItemController::HandleClearPath));
    subscribed_ = true;
    // The hand is reached through StartUp, so subscribing to it is left to the load event of that
    // element.
    GameLoadManager::RegisterEvent(Action<>(this, &HintPathItemController::SubscribeHand),
                                   {GameLoadManager::GameElements::StartUp});
}

void HintPathItemController::OnDestroy() {
    if (subscribed_) {
        OnShowPath.UnSubscribe(ShowHandler(this, &HintPathItemController::HandleShowPath));
        OnClearPath.UnSubscribe(Action<>(this, &HintPathItemController::HandleClearPath));
        subscribed_ = false;
    }
    // StartUp or its inventory may already be gone during destruction, so each is checked again.
    if (handSubscribed_)
        if (Item::StartUp* root = Item::StartUp::Instance())
            if (Item::Inventory* inventory = root->Inventory())
                inventory->Hand().UnSubscribeOnItemUpdate(
                    Item::OnItemUpdate(this, &HintPathItemController::OnItemUpdate));
    handSubscribed_ = false;
}

void HintPathItemController::SubscribeHand() {
    // Keeps a repeated load event from subscribing the hand twice.
    if (handSubscribed_) return;
    Item::StartUp* root = Item::StartUp::Instance();
    Item::Inventory* inventory = root ? root->Inventory() : nullptr;
    if (!inventory) return;
    inventory->Hand().SubscribeOnItemUpdate(Item::OnItemUpdate(this, &HintPathItemController::OnItemUpdate));
    handSubscribed_ = true;
}

void HintPathItemController::Update() {
    if (showPathTimer) showPathTimer->Update();
    if (!timerFinished_) return;
    // After the poll: the timer is not dropped while it runs its own finish action.
    timerFinished_ = false;
    ClearPath();
    // The callback is taken out and the timer dropped before the call. The callback may request
    // the next hint, and a later reset would wipe that hint's timer.
    Action<> ended = std::move(onEnded_);
    onEnded_ = {};
    showPathTimer.reset();
    if (ended) ended();
}

void HintPathItemController::HandleShowPath(Item::ItemType type, Action<> onEnded) {
    // Created on the first request and reused by later ones.
    if (!path) {
        Engine::GameObject* go = Engine::GameObject::Create("HintPath");
        path.Reset(go->AddComponent<HintPath>());
    }
    Engine::Transform* target = nullptr;
    if (Item::StartUp* root = Item::StartUp::Instance())
        if (Item::ItemPresenter* presenter = root->ItemPresenter())
            if (Item::ItemTag* tag = presenter->GetItemTagByType(type)) target = tag->transform();
    // The item's own tag in the scene comes first; a holder is asked only when there is none.
    if (!target)
        if (ItemHolder* holder = ItemHolder::Get(type)) target = holder->transform();
    GameManager* gm = GameManager::Instance();
    Amble::Player* player = gm ? gm->Player.get() : nullptr;
    // This exit comes before the settings, timer and stored callback are touched, so a hint
    // already running goes on.
    if (!target || !player) {
        // Nothing to lead to: the requester is not left waiting.
        if (onEnded) onEnded();
        return;
    }
    pathSettings.startTransform.Reset(player->transform());
    pathSettings.targetTransform.Reset(target);
    path->Set(pathSettings);
    path->set_enabled(true);
    currentItem = type;
    // The hint replaced is over: its requester hears so now.
    timerFinished_ = false;
    // Example: a request 10 s into another hint calls the first requester now, and the new hint
    // gets its full 30 s.
    if (showPathTimer) {
        Action<> replaced = std::move(onEnded_);
        showPathTimer.reset();
        if (replaced) replaced();
    }
    onEnded_ = onEnded;
    showPathTimer = std::make_unique<Timer>(kShowSeconds, false);
    showPathTimer->SetOnFinish(Action<>(this, &HintPathItemController::OnTimerFinished));
}

void HintPathItemController::OnTimerFinished() { timerFinished_ = true; }

// Ends the trail only; the timer runs on and the requester is still called when it finishes.
void HintPathItemController::HandleClearPath() {
    if (HintPath* p = path.get()) p->Stop();
}

void HintPathItemController::OnItemUpdate(std::shared_ptr<Item::Item>, std::shared_ptr<Item::Item> next) {
    // currentItem keeps its value after a hint has ended, so the timer's presence tells whether
    // one is running.
    if (next && next->Type() == currentItem && showPathTimer)
        if (HintPath* p = path.get()) p->Stop();
}

}  // namespace GameCore
