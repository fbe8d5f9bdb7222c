/*
 * Builds the list of element names that make up a state. CreateState goes through AddElements, so
 * both ways of filling a state drop duplicates, but mainElements is public and direct changes
 * bypass that check.
 */
#include "UI/Core/ScreenState.h"

#include <algorithm>

namespace GameCore::UI::Core {

ScreenState ScreenState::CreateState(const std::vector<std::string>& elements) {
    ScreenState state;
    state.AddElements(elements);
    return state;
}

void ScreenState::AddElements(const std::vector<std::string>& elements) {
    // The first occurrence keeps its place: adding A, B, A to an empty state gives "[A, B]".
    for (const std::string& name : elements)
        if (!Lists(name)) mainElements.push_back(name);
}

bool ScreenState::Lists(const std::string& name) const {
    return std::find(mainElements.begin(), mainElements.end(), name) != mainElements.end();
}

std::string ScreenState::ToString() const {
    std::string text = "[";
    for (size_t i = 0; i < mainElements.size(); ++i) {
        if (i) text += ", ";
        text += mainElements[i];
    }
    return text + "]";
}

}  // namespace GameCore::UI::Core
