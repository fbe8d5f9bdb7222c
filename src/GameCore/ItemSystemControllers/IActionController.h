#pragma once
// A held-item action offered on the held-item button (and the drop button).
#include <memory>

#include "GameCore/InteractiveObject/ActionIconType.h"
#include "GameCore/Item/Item.h"

namespace GameCore::ItemSystemControllers {

class IActionController {
public:
    virtual ~IActionController() = default;
    virtual InteractiveObject::ActionIconType IconType() const = 0;
    virtual void SetTarget(const std::shared_ptr<Item::Item>& item) = 0;
    virtual bool CanApply() const = 0;
    virtual void Apply() = 0;
    virtual void Exit() = 0;
};

}  // namespace GameCore::ItemSystemControllers
