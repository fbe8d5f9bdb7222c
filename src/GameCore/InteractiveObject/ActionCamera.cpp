/*
 * Finds the interactive object the camera looks at and mirrors it into a VisualInteraction of its
 * own, _currentInteractive. LateUpdate casts a ray along the view, GetPriorityInteractiveObject
 * chooses among the hits, and SetCurrent or ResetSelection updates the mirror. OnUpdateVisual is
 * raised only when the mirror changes, and OnAction acts on the mirror. Awake has to run first, as
 * it creates the mirror.
 */
#include "GameCore/InteractiveObject/ActionCamera.h"

#include <algorithm>
#include <stdexcept>

#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ActionCamera, "GameCore.InteractiveObject.ActionCamera").Base("Engine.Behaviour");

namespace {
constexpr int kInteractiveLayer = 8;  // the layer named "InteractiveObject"

// The name and icon are compared as well as the object, so a target that changes its prompt while
// in view is copied again.
bool SameTarget(const VisualInteraction* copy, const VisualInteraction* target) {
    return copy && target && copy->IconType == target->IconType && copy->Obj == target->Obj &&
           copy->Name == target->Name;
}
}  // namespace

void ActionCamera::Fields(Engine::FieldVisitor& f) {
    f("_rayDistance", _rayDistance);
    f("rayStretchingPercent", rayStretchingPercent);
}

void ActionCamera::Awake() {
    Engine::GameObject* go = Engine::GameObject::Create("CurrentInteractive");
    go->transform()->SetParent(transform(), false);
    _currentInteractive.Reset(go->AddComponent<VisualInteraction>());
    // The selection lives inside the player's template, out of the scene's reach: it introduces
    // itself to the match controller.
    if (GameManager* manager = GameManager::Instance())
        if (!manager->ActionCamera) manager->ActionCamera.Reset(this);
}

void ActionCamera::SetRayDistance(float distance) {
    // The reach is squared in the hit test, where -2 would pass for 2.
    if (distance < 0) throw std::invalid_argument("ActionCamera: negative reach");
    _rayDistance = distance;
}

bool ActionCamera::ActionIsFull() const { return _currentInteractive && _currentInteractive->Obj != nullptr; }

VisualInteraction* ActionCamera::GetPriorityInteractiveObject(const Engine::Ray& ray) {
    _ray = ray;
    // Colliders on these three layers are left out of the cast, so they neither get selected nor
    // block the view.
    int mask = ~Engine::LayerMask::GetMask({"Ignore Raycast", "Border", "Locations"});
    auto hits = Engine::Physics::RaycastAll(ray, LocalRayDistance(), mask);
    // The loop below relies on nearest first, an order the cast itself does not promise.
    std::stable_sort(hits.begin(), hits.end(), [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        return a.distance() < b.distance();
    });
    Engine::Vector3 eye = transform()->position();
    Engine::Collider* chosen = nullptr;
    for (const auto& hit : hits) {
        Engine::Collider* c = hit.collider();
        if (!c) continue;
        Engine::GameObject* go = c->gameObject();
        // Any other layer blocks the view: nothing behind this hit can be selected.
        if (go->layer() != kInteractiveLayer) break;
        Engine::Vector3 d = hit.point() - eye;
        // Reach is measured horizontally, ignoring height. With _rayDistance 2, a hit 1.5 ahead
        // and 1.8 below the eye gives 2.25 against 4 and counts, although it is about 2.34 away.
        if (d.x * d.x + d.z * d.z > _rayDistance * _rayDistance) continue;
        // A priority object wins over a nearer plain one: plain at 1.0 and priority at 1.5 select
        // the priority one, but a wall at 1.2 ends the search with the plain one.
        if (go->CompareTag("PriorityInteractiveObject")) {
            chosen = c;
            break;
        }
        if (go->CompareTag("InteractiveObject") && !chosen) chosen = c;
    }
    if (!chosen) return nullptr;
    auto* visual = chosen->gameObject()->GetComponentInParent<VisualInteraction>();
    // A disabled interaction gives no selection at all; the search does not go on to the next hit.
    return visual && visual->enabled() ? visual : nullptr;
}

void ActionCamera::LateUpdate() {
    Engine::Vector3 dir = transform()->forward().normalized();
    Engine::Ray ray;
    ray.set_origin(transform()->position());
    ray.set_direction(dir);
    _newVisualInteraction.Reset(GetPriorityInteractiveObject(ray));
    if (!_newVisualInteraction) {
        ResetSelection();
        return;
    }
    SetCurrent(_newVisualInteraction.get());
    _currentInteractive->SetCanClick(true);
}

void ActionCamera::SetCurrent(VisualInteraction* target) {
    VisualInteraction* copy = _currentInteractive.get();
    if (!copy || SameTarget(copy, target)) return;
    copy->Name = target->Name;
    copy->Obj = target->Obj;
    copy->IconType = target->IconType;
    OnUpdateVisual.Invoke();
}

void ActionCamera::ResetSelection() {
    VisualInteraction* copy = _currentInteractive.get();
    // An empty mirror is left alone, so losing a target is announced once and not each frame.
    if (!copy || !copy->Obj) return;
    copy->Name.clear();
    copy->SetCanClick(false);
    copy->Obj = nullptr;
    copy->IconType = ActionIconType::Handle;
    OnUpdateVisual.Invoke();
}

void ActionCamera::OnAction() {
    if (ActionIsFull()) _currentInteractive->UseAction();
}

}  // namespace GameCore::InteractiveObject
