#pragma once
// In a Ghost-difficulty match: a notice and an interstitial every TimeAdsOffsetInSecond seconds
// of play, until the match ends (GameEventManager::DestroyGhostAds).
#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore::Common {

class GhostAds : public Engine::Behaviour {
public:
    float TimeAdsOffsetInSecond = 120;

    void Start() override;
    void Update() override;

    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnDestroyGhostAds();
    Timer timer_;
};

}  // namespace GameCore::Common
