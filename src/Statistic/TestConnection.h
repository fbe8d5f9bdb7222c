#pragma once
// Debug label: lists the names of the held statistic events, refreshed when the older kit's
// queue fails or succeeds and when the statistic queue is emptied.
#include "Statistic/Statistic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace GameCore::Analytics {

class TestConnection : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

    void Refresh();

private:
    void OnQueue(const Statistic::Queue& queue);

    Engine::Ref<Engine::Text> text_;
    Statistic::Queue queue_;
    bool subscribed_ = false;
};

}  // namespace GameCore::Analytics
