#include "UI/Core/UIManager.h"

namespace GameCore::UI {

void UIManager::OpenScreen(ScreenStateEnum state) {
    CloseAllPopups();
    stateId_ = state;
}

Core::IUIElement* UIManager::GetPopupOnTop() { return nullptr; }

void UIManager::ClosePopup(Core::IUIElement* element) {
    if (element) element->Close();
}

void UIManager::CloseAllPopups() {}

void UIManager::ReplaceScreenElement(const std::string& targetName, Core::IUIElement*) {
    Log::Write("No IUIElement with that name: {0}", targetName);
}

}  // namespace GameCore::UI
