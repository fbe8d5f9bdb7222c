/*
 * Answers, for a given object, whether the groups around it let it be used or hit and how much
 * they fade it. Nothing is cached: a query climbs the parents anew, so a changed group or parent
 * counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace Engine {

ENGINE_REGISTER(CanvasGroup, "Engine.CanvasGroup").Base("Engine.Behaviour");

void CanvasGroup::Fields(FieldVisitor& f) {
    f("alpha", alpha_);
    f("interactable", interactable_);
    f("blocksRaycasts", blocksRaycasts_);
    f("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::set_alpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Visits the enabled groups from go upwards until one ignores its parents; stops when fn says so.
template <class Fn>
void WalkGroups(const GameObject* go, Fn fn) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over whole, so its ignoreParentGroups does not end the
            // climb either.
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            // The stop waits until the object's remaining groups are visited, so the order of its
            // components does not matter.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Half inside half gives 0.5 * 0.5 = 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

}  // namespace Engine
