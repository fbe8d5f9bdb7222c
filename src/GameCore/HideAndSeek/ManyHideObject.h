#pragma once
// A hiding place with several entry points: every action starts from the point nearest to the
// player, and entering ends with a second animation from _enterNextAnimPoint.
#include <string>
#include <vector>

#include "GameCore/HideAndSeek/HideObject.h"

namespace GameCore {

class ManyHideObject : public HideObject {
public:
    void EnterAnimationOver() override;
    // std::out_of_range when no entry point is authored.
    void PreAction() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnNextAnimationEnd();

    std::vector<Engine::Ref<Engine::Transform>> _enterAnimPositions;
    Engine::Ref<Engine::Transform> _enterNextAnimPoint;
    std::string _nextAnimId;
};

}  // namespace GameCore
