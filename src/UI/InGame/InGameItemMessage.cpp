/*
 * Shows a short notice that an item is needed. The event handler fills the label and icon, shows
 * the container and starts a countdown, which Update runs down until it hides the container again.
 * The timer is the only state linking the two.
 */
#include "UI/InGame/InGameItemMessage.h"

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameItemMessage, "GameCore.UI.InGame.InGameItemMessage").Base("GameCore.UI.Core.UISimpleElement");

void InGameItemMessage::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("duration", duration);
    f("label", label);
    f("image", image);
    f("container", container);
}

void InGameItemMessage::Start() {
    // Hides the container whatever its authored state, so nothing shows before the first message.
    if (container) container->SetActive(false);
}

void InGameItemMessage::OnEnable() {
    UIEventManager::OnInGameItemMessage.Subscribe(Action<std::string, Item::ItemType>(this, &InGameItemMessage::ShowMessage));
}

void InGameItemMessage::OnDisable() {
    // Built from the same object and method as in OnEnable, since that pair is what identifies the
    // subscription to remove.
    UIEventManager::OnInGameItemMessage.UnSubscribe(
        Action<std::string, Item::ItemType>(this, &InGameItemMessage::ShowMessage));
}

void InGameItemMessage::ShowMessage(const std::string& text, Item::ItemType itemType) {
    Item::StartUp* root = Item::StartUp::Instance();
    // Both this check and the item lookup come before any change to the view, so a throw here
    // leaves an earlier message and its timer as they were.
    if (!root || !root->ConfigItemsCollection()) throw std::out_of_range("InGameItemMessage: no item root");
    const Item::ItemConfig& row = root->ConfigItemsCollection()->GetItem(itemType);
    if (label)
        label->set_text(LexiLoc::Localized(text) + ", " + LexiLoc::Localized("Ingame.NeedItem") + " \"" +
                        LexiLoc::Localized(row.LocalizeName()) + "\"");
    if (container) container->SetActive(true);
    if (image) image->set_sprite(row.Icon());
    // Restarts the countdown instead of queueing: with 1.5 seconds, a second message arriving
    // after 1 second keeps the container up for 2.5 in all. The duration must be above 0 for
    // Update to hide it.
    timer = duration;
}

void InGameItemMessage::Update() {
    if (timer <= 0) return;
    timer -= Engine::Time::deltaTime();
    // Reached only while the timer was still positive, so the container is hidden once per
    // message: 0.01 left minus a frame of 0.02 gives -0.01, and later frames return early.
    if (timer <= 0 && container) container->SetActive(false);
}

}  // namespace GameCore::UI::InGame
