/*
 * Measures how long the player has stood still and broadcasts the glow's on and off through
 * SkillEventManager::OnAttentionHighlight. Start prepares both sides: it fetches the player's
 * controller for the speed and gives the glow template to MeshHighlightPool. Separately from the
 * timing, updates of the hand switch single items out of the broadcast and back in.
 */
#include "GameCore/Hint/AttentionController.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Hint/AttentionHighlight.h"
#include "GameCore/Hint/MeshHighlight.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Skills/SkillEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace GameCore {

ENGINE_REGISTER(AttentionController, "GameCore.AttentionController").Base("Engine.Behaviour");

void AttentionController::Fields(Engine::FieldVisitor& f) {
    f("timeBeforeHighlight", timeBeforeHighlight);
    f("highlight", highlight);
    f("treshhold", treshhold);
}

void AttentionController::Start() {
    isMove = false;
    isHighlight = false;
    timeNotMove = 0;
    if (GameManager* gm = GameManager::Instance())
        if (Amble::Player* p = gm->Player.get()) player.Reset(p->Controller());
    MeshHighlightPool::Init(highlight.get());
    if (Item::StartUp* root = Item::StartUp::Instance())
        if (Item::Inventory* inventory = root->Inventory())
            inventory->Hand().SubscribeOnItemUpdate(Item::OnItemUpdate(this, &AttentionController::OnItemUpdate));
}

void AttentionController::Update() {
    Engine::CharacterController* c = player.get();
    // Without a controller the speed counts as 0, so the highlight comes on after the wait.
    float v = c ? c->velocity().magnitude() : 0.0f;
    if (isMove) {
        if (v >= treshhold) return;
        // Falls through on purpose: the frame in which the player slows down already counts as
        // standing. timeNotMove was zeroed when the movement began.
        isMove = false;
    }
    // Reached only from rest, so the switch-off is sent once per movement and not each frame. A
    // speed equal to treshhold counts as moving.
    if (v >= treshhold) {
        timeNotMove = 0;
        isMove = true;
        isHighlight = false;
        SkillEventManager::OnAttentionHighlight.Invoke(false);
    }
    if (isMove || isHighlight) return;
    timeNotMove += Engine::Time::deltaTime();
    if (timeNotMove > timeBeforeHighlight) {
        isHighlight = true;
        SkillEventManager::OnAttentionHighlight.Invoke(true);
    }
}

namespace {
AttentionHighlight* HighlightOf(const std::shared_ptr<Item::Item>& item) {
    if (!item) return nullptr;
    Item::ItemTag* tag = Item::StartUp::FindItemTag(item->Id());
    return tag ? tag->GetComponent<AttentionHighlight>() : nullptr;
}
}  // namespace

void AttentionController::OnItemUpdate(std::shared_ptr<Item::Item> previous, std::shared_ptr<Item::Item> next) {
    // The previous item is handled first: if both arguments name the same item, it ends up
    // disabled, as a held item must.
    if (AttentionHighlight* left = HighlightOf(previous)) left->set_enabled(true);
    if (AttentionHighlight* taken = HighlightOf(next)) {
        // Disabling only ends the subscription to the broadcast, so a glow already lit has to be
        // put out directly.
        taken->OnHighlightChange(false);
        taken->set_enabled(false);
    }
}

}  // namespace GameCore
