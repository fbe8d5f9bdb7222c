/*
 * Builds the match's content from the controller's current difficulty. Apply copies that
 * difficulty's tuning, instantiates its two templates and passes the bot's part to BotStatus. Only
 * a Ghost match goes on to create the advertisement object and resize the bot's capsule.
 */
#include "GameCore/Difficulty/ApplyDifficulty.h"

#include <stdexcept>

#include "Ads/GhostAds.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"

namespace GameCore {

namespace {
void Place(const Engine::Ref<Engine::GameObject>& templ, const char* what, DifficultyType type) {
    if (!templ) throw std::runtime_error("ApplyDifficulty: the " + DifficultyTypeName(type) + " row has no " + what);
    Engine::Instantiate(templ.get());
}
}  // namespace

void ApplyDifficulty::Apply() {
    DifficultyType type = DifficultyController::CurrentType();
    Difficulty difficulty = DifficultyController::GetDataByType(type);
    Engine::Debug::LogError(DifficultyTypeName(type));
    Place(difficulty.gameConfig.InteractiveTemplate, "InteractiveTemplate", type);
    // Both templates are checked one at a time, so when this one is missing the interactive
    // objects have already been created.
    Place(difficulty.gameConfig.FurnitureTemplate, "FurnitureTemplate", type);
    BotStatus::ApplyDifficulty(difficulty.botConfig);
    if (type != DifficultyType::Ghost) return;
    auto* ads = Engine::GameObject::Create("GhostAds" + DifficultyTypeName(type));
    ads->AddComponent<Common::GhostAds>();
    // Needs a bot whose collider is a capsule; with no bot, or another collider shape, the size is
    // left alone.
    if (auto* bot = BotStatus::Bot())
        if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(bot->Collider())) capsule->set_radius(0.6f);
}

}  // namespace GameCore
