#pragma once
// Brings a subtree's layout up to date at once (size fitters, then positions), instead of at
// the next frame.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace Engine
