#pragma once
// Draws the bot's sight tests, one line from the eyes to each tested body point (red clear,
// blue blocked), while the developer switch ShowBotRaycasts is on.
#include <string>
#include <utility>
#include <vector>

#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace GameCore {

class FlowLines : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    using Line = std::pair<Engine::Vector3, Engine::Color>;

    // Line materials; the debug drawer colours lines itself, so these only name the look.
    std::string material;
    std::string redMaterial;
    Engine::Ref<Engine::Transform> origin;
    std::vector<Line> points;

    // The scene's lines, or none.
    static FlowLines* Instance() { return instance_.get(); }

    void Clear() { points.clear(); }
    void RenderLines(const std::vector<Line>& list);
    void RenderLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color);
    static bool ValidateInput(const std::vector<Line>* list) { return list != nullptr; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    static inline Engine::Ref<FlowLines> instance_;
};

}  // namespace GameCore
