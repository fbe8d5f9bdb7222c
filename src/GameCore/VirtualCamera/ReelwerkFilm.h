#pragma once
// One authored cut-scene: its type, its scene object (cameras and props, shown only while it
// runs), its timeline and its fades.
#include <memory>
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/VirtualCamera/ReelworkBlackOutSettings.h"
#include "GameCore/VirtualCamera/ReelworkType.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineAsset.h"

namespace GameCore {

struct ReelwerkFilm {
    ReelworkType Type = ReelworkType::Start;
    Engine::Ref<Engine::GameObject> film;
    std::shared_ptr<Engine::TimelineAsset> asset;
    // Set while the film runs.
    Action<> onFinishAction;
    std::vector<ReelworkBlackOutSettings> blackOutSettings;

    void Fields(Engine::FieldVisitor& f) {
        f("Type", Type);
        f("film", film);
        f("asset", asset);
        f("blackOutSettings", blackOutSettings);
    }
};

}  // namespace GameCore
