#pragma once

namespace GameCore::Item {

// The two template variants of a kind: the hand-view model and the pickable world object.
enum class TemplateType { Hand = 0, Scene = 1 };
using PrefabType = TemplateType;

}  // namespace GameCore::Item
