#pragma once
// One screen state: the full class names of the elements visible in it, in the order given and
// without duplicates, and its id, written when the state is registered.
#include <string>
#include <vector>

#include "UI/Core/ScreenStateEnum.h"

namespace GameCore::UI::Core {

class ScreenState {
public:
    static ScreenState CreateState(const std::vector<std::string>& elements);
    // Appends the names not yet listed.
    void AddElements(const std::vector<std::string>& elements);
    bool Lists(const std::string& name) const;
    // "[", the names separated by ", ", "]".
    std::string ToString() const;

    std::vector<std::string> mainElements;
    ScreenStateEnum id = ScreenStateEnum::None;
};

}  // namespace GameCore::UI::Core
