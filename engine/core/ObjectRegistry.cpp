/*
 * Carries game objects and their behaviours from creation through activation and frame messages to
 * destruction. A new object is adopted into a scene and, unless a build is open, activated at
 * once; between BeginBuild and EndBuild it is only listed, and ActivateBuilt later sends Awake and
 * OnEnable. Enabling puts a behaviour into sorted lists and queues its Start. RunPhase calls only
 * started behaviours, so RunPendingStarts has to come before it. Destroy queues a request that
 * FlushDestroys performs, and dead objects wait in graveyards until that flush ends, because walks
 * and callers may still hold raw pointers to them.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/FieldTree.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
void Guard(const char* where, Object* who, const std::function<void()>& fn) { Runtime::Guard(where, who, fn); }

// Indexed like Phase and phaseLists_ (0 fixed, 1 update, 2 late), so all three must keep the same
// order.
constexpr uint8_t kPhaseBits[3] = {Behaviour::kFixedUpdate, Behaviour::kUpdate, Behaviour::kLateUpdate};
}  // namespace

ObjectRegistry::ObjectRegistry(Runtime& rt) : rt_(rt) {}

void ObjectRegistry::Clear() {
    objects_.clear();
    graveyard_.clear();
    goGraveyard_.clear();
}

// A Start may enable further behaviours; they land in the emptied queue and are taken in the next
// round. After 16 rounds whatever is still queued waits for the next call, so a Start that keeps
// spawning behaviours cannot hold up the frame forever.
void ObjectRegistry::RunPendingStarts() {
    int rounds = 0;
    while (!pendingStarts_.empty() && rounds++ < 16) {
        auto list = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& r : list) {
            Behaviour* b = r.get();
            if (!b || b->started_) continue;
            if (!b->isActiveAndEnabled()) {
                b->pendingStart_ = false;  // queued again when enabled
                continue;
            }
            // Set before the call, so that a Start which switches its behaviour off and on again
            // does not queue a second Start.
            b->started_ = true;
            b->pendingStart_ = false;
            Guard("Start", b, [b] { b->Start(); });
        }
    }
}

// Walks the phase's list as it stood when the phase began: a change during the walk first
// copies it (BeforePhaseListChange), and the walk goes on over the copy.
void ObjectRegistry::RunPhase(Phase p) {
    const std::vector<Behaviour*>& list = phaseLists_[static_cast<int>(p)];
    const char* where = p == Phase::Fixed ? "FixedUpdate" : p == Phase::Update ? "Update" : "LateUpdate";
    // A callback may begin another walk; outer links it to this one, so that a list change reaches
    // both.
    PhaseWalk walk{&list, {}, false, walking_};
    walking_ = &walk;
    for (size_t i = 0;; ++i) {
        // Chosen again at each step, since the last callback may have caused the copy. The index
        // stays valid because the snapshot equals the list as it stood before its first change.
        const std::vector<Behaviour*>& v = walk.copied ? walk.snapshot : list;
        if (i >= v.size()) break;
        Behaviour* b = v[i];
        // The snapshot can still name behaviours that were destroyed or disabled earlier in this
        // walk. One whose Start has not run yet is passed over until a later walk.
        if (!b->IsAlive() || !b->started_ || !b->inActiveList_) continue;
        if (p == Phase::Fixed) Guarded(where, b, [b] { b->FixedUpdate(); });
        else if (p == Phase::Update) Guarded(where, b, [b] { b->Update(); });
        else Guarded(where, b, [b] { b->LateUpdate(); });
    }
    walking_ = walk.outer;
}

// Has to run before the insert or erase, while the list still holds what the walk began with. Each
// walk copies once and later changes leave its snapshot alone, so a behaviour enabled during
// Update gets no Update from the walk in progress.
void ObjectRegistry::BeforePhaseListChange(const std::vector<Behaviour*>& list) {
    for (PhaseWalk* w = walking_; w; w = w->outer)
        if (w->list == &list && !w->copied) {
            w->snapshot = list;
            w->copied = true;
        }
}

GameObject* ObjectRegistry::CreateGameObject(const std::string& name, Scene* scene) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    // A scene passed in wins, then the target of the open build, then the active scene.
    if (!scene) scene = building_ ? buildTarget_ : rt_.ActiveScene();
    if (!scene) {
        // No scene loaded yet: make an empty one so that objects have a home.
        scene = rt_.sceneSet().MakeUntitledScene();
    }
    AdoptObject(std::move(go), scene);
    if (building_) built_.push_back(raw);
    else if (raw->activeSelf_ && scene != rt_.TemplateScene()) ActivateSubtree(raw);
    return raw;
}

GameObject* ObjectRegistry::CreateTemplateRoot(const std::string& name) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    raw->isTemplate_ = true;
    AdoptObject(std::move(go), rt_.TemplateScene());
    return raw;
}

// Takes ownership and makes the object a root of the scene, but sends no messages; activating it
// is left to the caller. The owning map is keyed by the raw pointer so that DestroyGameObjectNow
// can find the owner again.
void ObjectRegistry::AdoptObject(std::unique_ptr<GameObject> go, Scene* scene) {
    GameObject* raw = go.get();
    raw->scene_ = scene;
    raw->isTemplate_ = (scene == rt_.TemplateScene());
    scene->roots_.push_back(raw);
    objects_[raw] = std::move(go);
}

void ObjectRegistry::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    // Counted during a build too, because the order of adding decides between behaviours of equal
    // execution order.
    b->sequence_ = ++sequence_;
    GameObject* go = c->gameObject();
    // Awake is only put off here: awoken_ stays false, and ActivateSubtree sends the message once
    // the object becomes active.
    if (building_ || !go->activeInHierarchy_) return;
    b->awoken_ = true;
    b->everActive_ = true;
    Guard("Awake", b, [b] { b->Awake(); });
    // Everything is tested again because Awake may have destroyed or disabled the behaviour, or
    // switched its object off. The inActiveList_ test avoids a second OnEnable when Awake already
    // caused the first.
    if (b->IsAlive() && b->enabled_ && go->activeInHierarchy_ && !b->inActiveList_) EnableBehaviour(b);
}

void ObjectRegistry::OnEnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject();
    // Objects of the open build stay silent, and ActivateBuilt acts on the enabled_ value they end
    // up with. Objects from before the build still react at once.
    if (building_ && std::find(built_.begin(), built_.end(), go) != built_.end()) return;
    if (!go->activeInHierarchy_ || !b->IsAlive()) return;
    if (b->enabled_ && !b->inActiveList_) EnableBehaviour(b);
    else if (!b->enabled_ && b->inActiveList_) DisableBehaviour(b);
}

void ObjectRegistry::EnableBehaviour(Behaviour* b) {
    // Listed before OnEnable runs, so that an OnEnable which disables its own behaviour finds it
    // in the list and gets the matching OnDisable.
    AddToActiveList(b);
    // The pending flag keeps a behaviour that is switched off and on before its Start from being
    // queued twice.
    if (!b->started_ && !b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStarts_.push_back(Ref<Behaviour>(b));
    }
    Guard("OnEnable", b, [b] { b->OnEnable(); });
}

void ObjectRegistry::DisableBehaviour(Behaviour* b) {
    // Unlisted before the message, so that an OnDisable which disables the behaviour again does
    // not trigger itself once more.
    RemoveFromActiveList(b);
    Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void ObjectRegistry::AddToActiveList(Behaviour* b) {
    if (b->inActiveList_) return;
    b->inActiveList_ = true;
    // 0xFF marks a mask that has not been looked up yet. The result stays on the behaviour, so
    // RemoveFromActiveList later searches the same phase lists that were filled here.
    if (b->frameMessages_ == 0xFF) {
        const TypeInfo* t = b->Type();
        b->frameMessages_ = t ? t->frameMessages : static_cast<uint8_t>(Behaviour::kAllFrameMessages);
    }
    if (const TypeInfo* t = b->Type()) b->executionOrder_ = t->executionOrder;
    // Sorts by execution order, then by order of adding. Among entries (order, sequence) of (-10,
    // 7), (0, 3) and (0, 5), a behaviour with (0, 4) goes in just before (0, 5).
    auto before = [](Behaviour* x, Behaviour* y) {
        return x->executionOrder_ != y->executionOrder_ ? x->executionOrder_ < y->executionOrder_
                                                         : x->sequence_ < y->sequence_;
    };
    activeList_.insert(std::upper_bound(activeList_.begin(), activeList_.end(), b, before), b);
    for (int i = 0; i < 3; ++i) {
        if (!(b->frameMessages_ & kPhaseBits[i])) continue;
        auto& list = phaseLists_[i];
        BeforePhaseListChange(list);
        list.insert(std::upper_bound(list.begin(), list.end(), b, before), b);
    }
}

void ObjectRegistry::RemoveFromActiveList(Behaviour* b) {
    if (!b->inActiveList_) return;
    b->inActiveList_ = false;
    auto it = std::find(activeList_.begin(), activeList_.end(), b);
    if (it != activeList_.end()) activeList_.erase(it);
    for (int i = 0; i < 3; ++i) {
        if (!(b->frameMessages_ & kPhaseBits[i])) continue;
        auto& list = phaseLists_[i];
        auto at = std::find(list.begin(), list.end(), b);
        if (at == list.end()) continue;
        BeforePhaseListChange(list);
        list.erase(at);
    }
}

void ObjectRegistry::OnActiveChanged(GameObject* go, bool wasActive) {
    if (building_ && std::find(built_.begin(), built_.end(), go) != built_.end()) return;
    Transform* p = go->transform_.parent();
    // A root has no parent to ask, so it counts as active when it is in a scene and is not a
    // template.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : (go->scene_ != nullptr && !go->isTemplate_);
    bool now = go->activeSelf_ && parentActive && go->IsAlive();
    // Switching on an object below an inactive parent gives false before and after, so nothing is
    // sent; ActivateSubtree reaches the object when the parent is switched on.
    if (now == wasActive) return;
    if (now) ActivateSubtree(go);
    else DeactivateSubtree(go);
}

// Wakes an object's own components before its children, finishing Awake and OnEnable of one
// component before the next. The loop goes by index because an Awake may add components, which
// would invalidate iterators. A component that was already awoken and listed when it was added is
// passed over by the awoken_ and inActiveList_ tests.
void ObjectRegistry::ActivateSubtree(GameObject* go) {
    go->UpdateActiveInHierarchy();
    if (!go->activeInHierarchy_) return;
    go->everActive_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy_) return;  // an Awake switched its own object off
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b || !b->IsAlive()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->everActive_ = true;
            Guard("Awake", b, [b] { b->Awake(); });
        }
        if (b->IsAlive() && b->enabled_ && go->activeInHierarchy_ && !b->inActiveList_) EnableBehaviour(b);
    }
    if (!go->activeInHierarchy_) return;
    // Copied because the messages sent below may re-parent or destroy children while the loop
    // runs.
    auto children = go->transform_.children_;
    for (Transform* c : children)
        if (c->gameObject()->IsAlive() && !c->gameObject()->activeInHierarchy_) ActivateSubtree(c->gameObject());
}

void ObjectRegistry::DeactivateSubtree(GameObject* go) {
    // Cleared before any OnDisable runs, so that setting enabled from inside one does not put a
    // behaviour of this object back into the lists.
    go->activeInHierarchy_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b) continue;
        if (b->inActiveList_) DisableBehaviour(b);
        // Disabling a behaviour does not stop its routines, but deactivating its object does,
        // including those of behaviours that were already disabled.
        rt_.StopRoutinesOf(b);
    }
    auto children = go->transform_.children_;
    for (Transform* c : children)
        if (c->gameObject()->activeInHierarchy_) DeactivateSubtree(c->gameObject());
}

void ObjectRegistry::BeginBuild(Scene* target) {
    // Builds nest. Only the outermost call sets the target and empties the list; the target of an
    // inner call is ignored.
    if (building_++ == 0) {
        buildTarget_ = target;
        built_.clear();
    }
}

std::vector<GameObject*> ObjectRegistry::EndBuild() {
    if (building_ == 0) return {};
    // An inner end returns an empty list, and its objects stay on the list that the outermost end
    // hands over.
    if (--building_ > 0) return {};
    auto list = std::move(built_);
    built_.clear();
    buildTarget_ = nullptr;
    return list;
}

// Starts only from the tops of the built objects. A top may hang below a parent that existed
// before the build, so having a parent is not enough to skip it; the parent must be in the set as
// well.
void ObjectRegistry::ActivateBuilt(const std::vector<GameObject*>& objects) {
    std::unordered_set<const GameObject*> set(objects.begin(), objects.end());
    for (GameObject* go : objects) {
        if (!go->IsAlive()) continue;
        Transform* p = go->transform_.parent();
        if (p && set.count(p->gameObject())) continue;  // reached from its parent
        if (!go->activeInHierarchy_) ActivateSubtree(go);
    }
}

void ObjectRegistry::Destroy(Object* obj, float delay) {
    if (!Alive(obj)) return;
    // Destroy(obj, 5) followed by Destroy(obj, 0) turns the waiting entry into an immediate one. A
    // delayed request gets an entry of its own; the earliest one due wins and the others are
    // dropped as dead. The life check matters because a new object may reuse the address of a
    // freed one.
    for (auto& d : destroys_)
        if (d.obj == obj && d.life->alive && delay <= 0) {
            d.at = -1;
            return;
        }
    destroys_.push_back({obj->Life(), obj, delay > 0 ? rt_.time().time + delay : -1.0});
}

void ObjectRegistry::DestroyImmediate(Object* obj) {
    if (!Alive(obj)) return;
    DestroyNow(obj);
}

void ObjectRegistry::FlushDestroys() {
    // An OnDestroy may queue more destroys, which the next round takes. Requests left after 16
    // rounds stay queued for the next flush, as do delayed ones whose time has not come.
    for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) {
            if (!d.life->alive) continue;
            if (d.at < 0 || d.at <= rt_.time().time) due.push_back(d);
            else later.push_back(d);
        }
        destroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due)
            if (d.life->alive) DestroyNow(d.obj);
    }
    // Memory is released only after the last round, since the due entries hold raw pointers until
    // then.
    graveyard_.clear();
    goGraveyard_.clear();
}

// A transform is part of its game object and cannot go alone, so destroying it destroys the whole
// object. It is tested ahead of Component so that it does not end up in the component path.
void ObjectRegistry::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyGameObjectNow(go, false);
    else if (dynamic_cast<Transform*>(obj)) DestroyGameObjectNow(static_cast<Transform*>(obj)->gameObject(), false);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
    else obj->MarkDead();
}

// Deactivating the whole subtree first means that its OnDisable messages come before the first
// OnDestroy. Recursive calls pass fromParent as true, because the top call has already done that
// step and is the one that unlinks the subtree.
void ObjectRegistry::DestroyGameObjectNow(GameObject* go, bool fromParent) {
    if (!go->IsAlive()) return;
    if (!fromParent && go->activeInHierarchy_) DeactivateSubtree(go);
    // Children first, then this object's components.
    auto children = go->transform_.children_;
    for (Transform* c : children) DestroyGameObjectNow(c->gameObject(), true);
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b || !b->IsAlive()) continue;
        if (b->inActiveList_) DisableBehaviour(b);
        // A behaviour that never received Awake gets no OnDestroy either.
        if (b->awoken_) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
        rt_.StopRoutinesOf(b);
        rt_.CancelInvokes(b);
    }
    // Marked dead only after the messages, so that an OnDestroy still finds its own object and
    // sibling components alive.
    for (auto& c : go->components_) c->MarkDead();
    go->transform_.MarkDead();
    go->MarkDead();
    if (!fromParent) {
        if (Transform* p = go->transform_.parent_) {
            auto& ch = p->children_;
            ch.erase(std::remove(ch.begin(), ch.end(), &go->transform_), ch.end());
            go->transform_.parent_ = nullptr;
        } else if (go->scene_) {
            auto& r = go->scene_->roots_;
            r.erase(std::remove(r.begin(), r.end(), go), r.end());
        }
    }
    // A loader that undoes a failed build: the build's list must not name freed objects.
    if (building_) built_.erase(std::remove(built_.begin(), built_.end(), go), built_.end());
    auto it = objects_.find(go);
    if (it != objects_.end()) {
        goGraveyard_.push_back(std::move(it->second));
        objects_.erase(it);
    }
}

void ObjectRegistry::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->inActiveList_) DisableBehaviour(b);
        if (b->awoken_) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
        rt_.StopRoutinesOf(b);
        rt_.CancelInvokes(b);
    }
    c->MarkDead();
    GameObject* go = c->gameObject();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            // The slot goes away at once, but the component itself lives on in the graveyard,
            // because the call may have come from one of its own methods.
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
}

void ObjectRegistry::DontDestroyOnLoad(GameObject* go) {
    if (go->transform_.parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + go->name() + "'");
        return;
    }
    if (!go->scene_ || go->scene_ == rt_.DontDestroyScene() || go->isTemplate_) return;
    auto& r = go->scene_->roots_;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
    // Each object stores its scene, so the whole subtree is updated, while only the top object
    // enters the new scene's root list.
    std::vector<Transform*> stack{&go->transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = rt_.DontDestroyScene();
        for (auto* c : t->children_) stack.push_back(c);
    }
    rt_.DontDestroyScene()->roots_.push_back(go);
}

// Copies the tree, the object settings and the enabled flags, and creates fresh components without
// their field values. Each original is entered in map with its copy, which Instantiate needs to
// fill in the fields afterwards. It relies on the build opened there to keep the copies from being
// activated half-finished.
GameObject* ObjectRegistry::CloneHierarchy(GameObject* original, Transform* parent, std::map<Object*, Object*>& map) {
    GameObject* copy = CreateGameObject(original->name(), parent ? parent->gameObject()->scene_ : nullptr);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->isStatic_ = original->isStatic_;
    copy->activeSelf_ = original->activeSelf_;
    copy->transform_.localPosition_ = original->transform_.localPosition_;
    copy->transform_.localRotation_ = original->transform_.localRotation_;
    copy->transform_.localScale_ = original->transform_.localScale_;
    copy->transform_.Changed();
    if (parent) copy->transform_.SetParent(parent, false);
    map[original] = copy;
    map[&original->transform_] = &copy->transform_;
    for (auto& c : original->components_) {
        if (!c->IsAlive()) continue;
        const TypeInfo* t = c->Type();
        if (!t || !t->create) {
            Debug::LogError("Instantiate: cannot copy an unregistered component on '" + original->name() + "'");
            continue;
        }
        auto nc = t->create();
        if (auto* ob = dynamic_cast<Behaviour*>(c.get()))
            if (auto* nb = dynamic_cast<Behaviour*>(nc.get())) nb->enabled_ = ob->enabled_;
        Component* raw = copy->AddComponentInternal(std::move(nc));
        map[c.get()] = raw;
    }
    for (Transform* child : original->transform_.children_)
        CloneHierarchy(child->gameObject(), &copy->transform_, map);
    return copy;
}

GameObject* ObjectRegistry::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!Alive(original)) {
        Debug::LogError("Instantiate: the object to copy is absent");
        return nullptr;
    }
    // Holds back activation until fields, name and parent are in place, so that Awake sees the
    // finished copy.
    BeginBuild(parent ? parent->gameObject()->scene_ : rt_.ActiveScene());
    std::map<Object*, Object*> map;
    GameObject* root = CloneHierarchy(original, nullptr, map);
    root->set_name(original->name() + "(Clone)");
    // Fields are copied once every copy exists, so inside references can be remapped.
    for (auto& [from, to] : map) {
        auto* fc = dynamic_cast<Component*>(from);
        auto* tc = dynamic_cast<Component*>(to);
        if (!fc || !tc || dynamic_cast<Transform*>(fc)) continue;
        FieldNode node;
        FieldTreeWriter w(node);
        fc->Fields(w);
        FieldTreeReader r(node, "Instantiate");
        // A reference to something inside the copied tree is redirected to its copy; one that
        // points outside is not in the map and keeps naming the same object.
        r.remap = [&map](Object* o) -> Object* {
            auto it = map.find(o);
            return it == map.end() ? o : it->second;
        };
        tc->Fields(r);
    }
    if (parent) {
        // With the original unparented at (1, 0, 0) and an unrotated, unscaled new parent at (10,
        // 0, 0), true leaves the copy at (1, 0, 0) in the world, while false keeps the local
        // position and puts it at (11, 0, 0).
        if (worldPositionStays) {
            Vector3 wp = original->transform_.position();
            Quaternion wr = original->transform_.rotation();
            root->transform_.SetParent(parent, false);
            root->transform_.set_position(wp);
            root->transform_.set_rotation(wr);
        } else {
            root->transform_.SetParent(parent, false);
        }
    }
    auto built = EndBuild();
    if (!building_) ActivateBuilt(built);
    return root;
}

GameObject* ObjectRegistry::Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    if (!Alive(original)) {
        Debug::LogError("Instantiate: the object to copy is absent");
        return nullptr;
    }
    // This outer build raises the depth to 1 and the inner Instantiate to 2, so the inner end does
    // not activate anything. The pose is therefore set before Awake runs.
    BeginBuild(parent ? parent->gameObject()->scene_ : rt_.ActiveScene());
    GameObject* root = Instantiate(original, parent, false);
    root->transform_.set_position(position);
    root->transform_.set_rotation(rotation);
    auto built = EndBuild();
    if (!building_) ActivateBuilt(built);
    return root;
}

Component* ObjectRegistry::MapToCopy(Component* original, GameObject* copyRoot) {
    // The component's own object was copied as the root: same index among its components.
    GameObject* og = original->gameObject();
    size_t index = 0;
    for (auto& c : og->components_) {
        if (c.get() == original) break;
        ++index;
    }
    return index < copyRoot->components_.size() ? copyRoot->components_[index].get() : nullptr;
}

// ---------------------------------------------------------------- lookups

void ObjectRegistry::ForEachObject(const std::function<void(GameObject*)>& fn) const {
    // Visits a parent before its children, which decides the match that the lookups below return
    // first.
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        fn(go);
        for (Transform* c : go->transform_.children_) walk(c->gameObject());
    };
    auto visitScene = [&](const Scene& s) {
        auto roots = s.roots_;
        for (GameObject* r : roots) walk(r);
    };
    for (auto& s : rt_.Scenes())
        if (s->loaded_) visitScene(*s);
    visitScene(*rt_.DontDestroyScene());
}

GameObject* ObjectRegistry::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        // For "/A/B/C" the root must be named A and the rest, "B/C", is resolved from its
        // transform. "/A" matches roots only, while a plain "A" is searched at any depth. Inactive
        // matches are passed over, and the result is null when nothing fits.
        std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        GameObject* found = nullptr;
        auto tryScene = [&](const Scene& s) {
            for (GameObject* r : s.roots_) {
                if (found || r->name() != head) continue;
                if (slash == std::string::npos) {
                    if (r->activeInHierarchy_) found = r;
                } else if (Transform* t = r->transform_.Find(path.substr(slash + 1))) {
                    if (t->gameObject()->activeInHierarchy_) found = t->gameObject();
                }
            }
        };
        for (auto& s : rt_.Scenes())
            if (s->loaded_) tryScene(*s);
        if (!found) tryScene(*rt_.DontDestroyScene());
        return found;
    }
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy_ && go->name() == nameOrPath) found = go;
    });
    return found;
}

GameObject* ObjectRegistry::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    // The walk cannot be stopped early, so found guards the first match against later ones.
    ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy_ && go->tag_ == tag) found = go;
    });
    return found;
}

std::vector<GameObject*> ObjectRegistry::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    });
    return out;
}


}  // namespace Engine
