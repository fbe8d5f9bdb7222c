#pragma once
// The link state of the crawl through a ventilation duct (link area 6). Outside a duct the bot
// crawls in at the near end and is marked as in the duct; inside one it crawls out at the far
// end and the mark goes. A link whose far end is not on the duct's own area ("Ventilation")
// runs through the whole duct: it is crawled in and out in one crossing, meeting at its middle.
#include "GameCore/Bot/FSM/LinkState.h"

namespace FMS {

class InteractionVentilation : public LinkState {
public:
    InteractionVentilation(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {}
    StateEnum State() const override { return StateEnum::InteractionVentilation; }
    void Enter(Character::Bot* bot) override;

    Engine::Vector3 startAnimPoint{0, 0, 0};
    Engine::Vector3 endAnimPoint{0, 0, 0};
    // The crossing runs through the whole duct.
    bool throughDuct = false;

    // The rig's offset while crawling.
    static constexpr Engine::Vector3 kCrawlOffset{0, 0.1f, -0.4f};
    // How far from the far end the mesh is looked for.
    static constexpr float kDuctJoin = 0.3f;

private:
    // Whether the mesh at point is the duct's own area.
    bool DuctGoesOnAt(const Engine::Vector3& point) const;
    Engine::Routine CrawlIn(Engine::Vector3 from, Engine::Vector3 to);
    Engine::Routine CrawlOut(Engine::Vector3 from, Engine::Vector3 to);
    Engine::Routine Entering();
    Engine::Routine Leaving();
};

}  // namespace FMS
