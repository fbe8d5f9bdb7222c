#pragma once

namespace GameCore::UI::Core {

// Elements that listen to events even while hidden: Init once when the interface starts,
// DeInit when it is destroyed.
class IUIInitable {
public:
    virtual ~IUIInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace GameCore::UI::Core
