#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Groups nest: alphas multiply,
// and any group that is not interactable (or does not block raycasts) switches that off below
// it, up to a group that ignores its parents. Only enabled groups count. An alpha of zero
// does not stop raycasts.
#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    bool interactable() const { return interactable_; }
    void set_interactable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Over the enabled groups of go and its parents.
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    static float CombinedAlpha(const GameObject* go);

    void Fields(FieldVisitor& f) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
