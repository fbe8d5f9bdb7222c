#pragma once
// The remote control's model: plays its press, judges the area it was pressed in and shows
// red or, once accepted, green for good.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Light;
}
namespace Lumo {
class LumoTweener;
}

namespace GameCore::ItemSystemControllers {

class ResponseArea;

class RemoteController : public Engine::Behaviour {
public:
    void OnTap(ResponseArea* area);
    void ShowAntenna();
    void HideAntenna();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;

    std::string _goodSoundId;
    std::string _badSoundId;
    Engine::Ref<Engine::GameObject> greenButton;
    Engine::Ref<Engine::GameObject> redButton;
    std::string _errorMessage;
    Engine::Ref<Engine::Light> _buttonLight;
    Engine::Ref<Engine::GameObject> _antennaTween;
    bool isAccepted = false;

private:
    void ShowButtons();
    std::vector<Engine::Ref<Lumo::LumoTweener>> _tweens;
};

}  // namespace GameCore::ItemSystemControllers
