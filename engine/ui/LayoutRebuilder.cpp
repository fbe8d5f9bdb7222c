/*
 * Settles the root's ancestors first, then walks down from the root, parents before children,
 * because each child's rectangle is computed from its parent's.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
void Rebuild(Transform* t) {
    GameObject* go = t->gameObject();
    // An inactive object stops the descent, so its children are skipped too.
    if (!go->activeInHierarchy()) return;
    for (auto* fitter : go->GetComponents<ContentSizeFitter>())
        if (fitter->enabled()) fitter->Apply();
    if (auto* rt = go->GetComponent<RectTransform>()) rt->SyncPosition();
    for (Transform* child : t->Children()) Rebuild(child);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->transform()) return;
    root->SyncChain();
    Rebuild(root->transform());
}

}  // namespace Engine
