#pragma once
// The tutorial's dialogs and hints in a match: answers the tutorial's dialog and hint events
// with the dialog and hint bubbles, and tells the tutorial when a dialog has ended.
#include <memory>
#include <string>

#include "Data/DialogsConfig.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DialogHelper;
class HintHelper;

class DialogController : public Engine::Behaviour {
public:
    static constexpr const char* kUnknownDialog = "Нет диалога с таким ID";

    static inline Engine::Ref<DialogController> Instance;
    std::shared_ptr<GameCore::Data::DialogsConfig> Config;
    Engine::Ref<HintHelper> hintHelper;
    Engine::Ref<DialogHelper> dialogHelper;
    Engine::Ref<Engine::Transform> VentSoundTransform;

    // Throws std::invalid_argument with kUnknownDialog for an id the configuration lacks.
    void StartDialog(const std::string& id);
    void DisplayHint(const std::string& text);
    void DisplayHint(const std::string& text, const std::string& header);
    void CloseHint();
    void CloseAll();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartDialog(std::string id);
    void OnShowHint(std::string text) { DisplayHint(text); }
    void OnShowHints(std::string text, std::string header) { DisplayHint(text, header); }

    GameCore::Action<std::string> onStartDialog_{this, &DialogController::OnStartDialog};
    GameCore::Action<std::string> onShowHint_{this, &DialogController::OnShowHint};
    GameCore::Action<std::string, std::string> onShowHints_{this, &DialogController::OnShowHints};
    GameCore::Action<> onCloseAll_{this, &DialogController::CloseAll};
    GameCore::Action<> onCloseHint_{this, &DialogController::CloseHint};
};
