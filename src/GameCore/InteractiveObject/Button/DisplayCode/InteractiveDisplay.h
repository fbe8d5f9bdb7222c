#pragma once
// A code display: one picture per digit, and a screen that shows noise while its rule cell holds.
#include <memory>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class MeshRenderer;
class Material;
}

namespace GameCore::InteractiveObject::Button::DisplayCode {

class CodeTranscription;

class InteractiveDisplay : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Image>> _images;
    Engine::Ref<Engine::MeshRenderer> tv;
    std::shared_ptr<Engine::Material> noiseMaterial;
    std::shared_ptr<Engine::Material> normalMaterial;
    Engine::Ref<BoolCellContainer> rule;

    // The i-th image shows the picture of code[i]; images past the code stay as they are.
    void UpdateValue(const std::vector<int>& code, const CodeTranscription& transcription);

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRule(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
