#pragma once

namespace GameCore::UI::Core {

// Every screen element and popup.
class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace GameCore::UI::Core
