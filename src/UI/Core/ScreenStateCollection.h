#pragma once
// The fixed table of the 21 screen states by id.
#include <map>

#include "UI/Core/ScreenState.h"

namespace GameCore::UI::Core {

class ScreenStateCollection {
public:
    // Sets the state's id and adds it; an id already present keeps its first state (logged).
    void Register(ScreenStateEnum id, ScreenState state);
    // None when the id has no state.
    const ScreenState* GetState(ScreenStateEnum id) const;
    // Every state of the table, None first.
    void RegisterAll();

    std::map<ScreenStateEnum, ScreenState> collection;
};

}  // namespace GameCore::UI::Core
