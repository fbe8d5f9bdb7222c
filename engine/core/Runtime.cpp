#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/FieldTree.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;

template <class Fn>
void Guarded(const char* where, Object* who, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(where) + (who ? " of '" + who->name() + "'" : std::string()), e);
    } catch (...) {
        Debug::LogException(std::string(where) + (who ? " of '" + who->name() + "'" : std::string()));
    }
}

constexpr uint8_t kPhaseBits[3] = {Behaviour::kFixedUpdate, Behaviour::kUpdate, Behaviour::kLateUpdate};
}  // namespace

Runtime* Runtime::Current() { return g_current; }

namespace {
uint64_t NextSerial() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : serial_(NextSerial()), options_(std::move(options)) {
    if (options_.realClock) realClock_ = options_.realClock;
    else {
        ownedRealClock_ = std::make_unique<SystemRealClock>();
        realClock_ = ownedRealClock_.get();
    }
    if (options_.wallClock) wallClock_ = options_.wallClock;
    else {
        ownedWallClock_ = std::make_unique<SystemWallClock>();
        wallClock_ = ownedWallClock_.get();
    }
    random_.seed(options_.randomSeed);
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    lastRealSeconds_ = realClock_->Seconds();
    dontDestroy_.name_ = "DontDestroyOnLoad";
    dontDestroy_.loaded_ = true;
    templates_.name_ = "Templates";
    Debug::SetEcho(options_.echoLog);
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    if (!quitDone_) {
        // Objects get their disable and destroy messages so that they leave static registries.
        for (auto& s : scenes_) UnloadScene(s.get());
        UnloadScene(&dontDestroy_);
        FlushDestroys();
    }
    for (auto& m : modules_) m->OnShutdown();
    for (auto& r : routines_) {
        r->stopped = true;
        if (r->top) r->top.destroy();
        r->top = nullptr;
    }
    routines_.clear();
    // Tasks still waiting never resume; their frames are released here.
    while (!taskFrames_.empty()) {
        void* addr = *taskFrames_.begin();
        taskFrames_.erase(taskFrames_.begin());
        std::coroutine_handle<>::from_address(addr).destroy();
    }
    taskWaits_.clear();
    objects_.clear();
    graveyard_.clear();
    goGraveyard_.clear();
    modules_.clear();
    g_current = previous_;
}

void Runtime::Guard(const char* where, Object* who, const std::function<void()>& fn) { Guarded(where, who, fn); }

// ---------------------------------------------------------------- frame

void Runtime::Frame(float frameSeconds) {
    if (frameSeconds < 0) frameSeconds = 0;
    time_.frameCount++;
    FlushDestroys();  // requested between frames
    ProcessSceneLoads();
    FlushDestroys();  // duplicates removed in Awake never start

    double now = realClock_->Seconds();
    lastRealSeconds_ = now;
    time_.realtimeSinceStartup = now;
    float capped = std::min(frameSeconds, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = frameSeconds;
    time_.unscaledTime += frameSeconds;
    time_.deltaTime = capped * time_.timeScale;
    time_.frameDeltaTime = time_.deltaTime;
    time_.time += time_.deltaTime;

    for (auto& m : modules_) Guard("input", nullptr, [&] { m->OnInput(); });

    // Fixed steps catch up with the scaled clock; none at time scale 0.
    if (time_.timeScale > 0) {
        fixedAccumulator_ += time_.deltaTime;
        int guard = 0;
        while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && guard++ < 64) {
            fixedAccumulator_ -= time_.fixedDeltaTime;
            time_.inFixedStep = true;
            time_.deltaTime = time_.fixedDeltaTime;
            time_.fixedTime += time_.fixedDeltaTime;
            RunPendingStarts();
            RunPhase(Phase::Fixed);
            FlushDestroys();
            for (auto& m : modules_) Guard("physics", nullptr, [&] { m->OnFixedStep(time_.fixedDeltaTime); });
            FlushDestroys();
            ResumeRoutines(WaitKind::FixedUpdate);
            FlushDestroys();
            time_.inFixedStep = false;
            time_.deltaTime = time_.frameDeltaTime;
        }
    }

    RunPendingStarts();
    RunPhase(Phase::Update);
    FlushDestroys();

    ResumeRoutines(WaitKind::NextFrame);
    RunDelayedInvokes();
    ResumeTasks();
    for (auto& m : modules_) Guard("poll", nullptr, [&] { m->OnPoll(); });
    FlushDestroys();

    for (auto& m : modules_) Guard("agents", nullptr, [&] { m->OnAgents(time_.deltaTime); });
    FlushDestroys();
    for (auto& m : modules_) Guard("animation", nullptr, [&] { m->OnAnimate(time_.deltaTime); });
    FlushDestroys();

    RunPendingStarts();
    RunPhase(Phase::Late);
    FlushDestroys();

    for (auto& m : modules_) Guard("camera", nullptr, [&] { m->OnCameraPlacement(); });
    for (auto& m : modules_) Guard("render", nullptr, [&] { m->OnRender(); });
    FlushDestroys();

    ResumeRoutines(WaitKind::EndOfFrame);
    FlushDestroys();
}

void Runtime::RunPendingStarts() {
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
            b->started_ = true;
            b->pendingStart_ = false;
            Guard("Start", b, [b] { b->Start(); });
        }
    }
}

// Walks the phase's list as it stood when the phase began: a change during the walk first
// copies it (BeforePhaseListChange), and the walk goes on over the copy.
void Runtime::RunPhase(Phase p) {
    const std::vector<Behaviour*>& list = phaseLists_[static_cast<int>(p)];
    const char* where = p == Phase::Fixed ? "FixedUpdate" : p == Phase::Update ? "Update" : "LateUpdate";
    PhaseWalk walk{&list, {}, false, walking_};
    walking_ = &walk;
    for (size_t i = 0;; ++i) {
        const std::vector<Behaviour*>& v = walk.copied ? walk.snapshot : list;
        if (i >= v.size()) break;
        Behaviour* b = v[i];
        if (!b->IsAlive() || !b->started_ || !b->inActiveList_) continue;
        if (p == Phase::Fixed) Guarded(where, b, [b] { b->FixedUpdate(); });
        else if (p == Phase::Update) Guarded(where, b, [b] { b->Update(); });
        else Guarded(where, b, [b] { b->LateUpdate(); });
    }
    walking_ = walk.outer;
}

void Runtime::BeforePhaseListChange(const std::vector<Behaviour*>& list) {
    for (PhaseWalk* w = walking_; w; w = w->outer)
        if (w->list == &list && !w->copied) {
            w->snapshot = list;
            w->copied = true;
        }
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateGameObject(const std::string& name, Scene* scene) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    if (!scene) scene = building_ ? buildTarget_ : activeScene_;
    if (!scene) {
        // No scene loaded yet: make an empty one so that objects have a home.
        scene = NewScene("Untitled", "", -1);
        scene->loaded_ = true;
        activeScene_ = scene;
    }
    AdoptObject(std::move(go), scene);
    if (building_) built_.push_back(raw);
    else if (raw->activeSelf_ && scene != &templates_) ActivateSubtree(raw);
    return raw;
}

GameObject* Runtime::CreateTemplateRoot(const std::string& name) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    raw->isTemplate_ = true;
    AdoptObject(std::move(go), &templates_);
    return raw;
}

void Runtime::AdoptObject(std::unique_ptr<GameObject> go, Scene* scene) {
    GameObject* raw = go.get();
    raw->scene_ = scene;
    raw->isTemplate_ = (scene == &templates_);
    scene->roots_.push_back(raw);
    objects_[raw] = std::move(go);
}

void Runtime::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    b->sequence_ = ++sequence_;
    GameObject* go = c->gameObject();
    if (building_ || !go->activeInHierarchy_) return;
    b->awoken_ = true;
    b->everActive_ = true;
    Guard("Awake", b, [b] { b->Awake(); });
    if (b->IsAlive() && b->enabled_ && go->activeInHierarchy_ && !b->inActiveList_) EnableBehaviour(b);
}

void Runtime::OnEnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (building_ && std::find(built_.begin(), built_.end(), go) != built_.end()) return;
    if (!go->activeInHierarchy_ || !b->IsAlive()) return;
    if (b->enabled_ && !b->inActiveList_) EnableBehaviour(b);
    else if (!b->enabled_ && b->inActiveList_) DisableBehaviour(b);
}

void Runtime::EnableBehaviour(Behaviour* b) {
    AddToActiveList(b);
    if (!b->started_ && !b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStarts_.push_back(Ref<Behaviour>(b));
    }
    Guard("OnEnable", b, [b] { b->OnEnable(); });
}

void Runtime::DisableBehaviour(Behaviour* b) {
    RemoveFromActiveList(b);
    Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void Runtime::AddToActiveList(Behaviour* b) {
    if (b->inActiveList_) return;
    b->inActiveList_ = true;
    if (b->frameMessages_ == 0xFF) {
        const TypeInfo* t = b->Type();
        b->frameMessages_ = t ? t->frameMessages : static_cast<uint8_t>(Behaviour::kAllFrameMessages);
    }
    if (const TypeInfo* t = b->Type()) b->executionOrder_ = t->executionOrder;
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

void Runtime::RemoveFromActiveList(Behaviour* b) {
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

void Runtime::OnActiveChanged(GameObject* go, bool wasActive) {
    if (building_ && std::find(built_.begin(), built_.end(), go) != built_.end()) return;
    Transform* p = go->transform_.parent();
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : (go->scene_ != nullptr && !go->isTemplate_);
    bool now = go->activeSelf_ && parentActive && go->IsAlive();
    if (now == wasActive) return;
    if (now) ActivateSubtree(go);
    else DeactivateSubtree(go);
}

void Runtime::ActivateSubtree(GameObject* go) {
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
    auto children = go->transform_.children_;
    for (Transform* c : children)
        if (c->gameObject()->IsAlive() && !c->gameObject()->activeInHierarchy_) ActivateSubtree(c->gameObject());
}

void Runtime::DeactivateSubtree(GameObject* go) {
    go->activeInHierarchy_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b) continue;
        if (b->inActiveList_) DisableBehaviour(b);
        StopRoutinesOf(b);
    }
    auto children = go->transform_.children_;
    for (Transform* c : children)
        if (c->gameObject()->activeInHierarchy_) DeactivateSubtree(c->gameObject());
}

void Runtime::BeginBuild(Scene* target) {
    if (building_++ == 0) {
        buildTarget_ = target;
        built_.clear();
    }
}

std::vector<GameObject*> Runtime::EndBuild() {
    if (building_ == 0) return {};
    if (--building_ > 0) return {};
    auto list = std::move(built_);
    built_.clear();
    buildTarget_ = nullptr;
    return list;
}

void Runtime::ActivateBuilt(const std::vector<GameObject*>& objects) {
    std::unordered_set<const GameObject*> set(objects.begin(), objects.end());
    for (GameObject* go : objects) {
        if (!go->IsAlive()) continue;
        Transform* p = go->transform_.parent();
        if (p && set.count(p->gameObject())) continue;  // reached from its parent
        if (!go->activeInHierarchy_) ActivateSubtree(go);
    }
}

void Runtime::Destroy(Object* obj, float delay) {
    if (!Alive(obj)) return;
    for (auto& d : destroys_)
        if (d.obj == obj && d.life->alive && delay <= 0) {
            d.at = -1;
            return;
        }
    destroys_.push_back({obj->Life(), obj, delay > 0 ? time_.time + delay : -1.0});
}

void Runtime::DestroyImmediate(Object* obj) {
    if (!Alive(obj)) return;
    DestroyNow(obj);
}

void Runtime::FlushDestroys() {
    for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) {
            if (!d.life->alive) continue;
            if (d.at < 0 || d.at <= time_.time) due.push_back(d);
            else later.push_back(d);
        }
        destroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due)
            if (d.life->alive) DestroyNow(d.obj);
    }
    graveyard_.clear();
    goGraveyard_.clear();
}

void Runtime::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyGameObjectNow(go, false);
    else if (dynamic_cast<Transform*>(obj)) DestroyGameObjectNow(static_cast<Transform*>(obj)->gameObject(), false);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
    else obj->MarkDead();
}

void Runtime::DestroyGameObjectNow(GameObject* go, bool fromParent) {
    if (!go->IsAlive()) return;
    if (!fromParent && go->activeInHierarchy_) DeactivateSubtree(go);
    // Children first, then this object's components.
    auto children = go->transform_.children_;
    for (Transform* c : children) DestroyGameObjectNow(c->gameObject(), true);
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b || !b->IsAlive()) continue;
        if (b->inActiveList_) DisableBehaviour(b);
        if (b->awoken_) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
        StopRoutinesOf(b);
        CancelInvokes(b);
    }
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

void Runtime::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->inActiveList_) DisableBehaviour(b);
        if (b->awoken_) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
        StopRoutinesOf(b);
        CancelInvokes(b);
    }
    c->MarkDead();
    GameObject* go = c->gameObject();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (go->transform_.parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + go->name() + "'");
        return;
    }
    if (!go->scene_ || go->scene_ == &dontDestroy_ || go->isTemplate_) return;
    auto& r = go->scene_->roots_;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
    std::vector<Transform*> stack{&go->transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = &dontDestroy_;
        for (auto* c : t->children_) stack.push_back(c);
    }
    dontDestroy_.roots_.push_back(go);
}

GameObject* Runtime::CloneHierarchy(GameObject* original, Transform* parent, std::map<Object*, Object*>& map) {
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

GameObject* Runtime::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!Alive(original)) {
        Debug::LogError("Instantiate: the object to copy is absent");
        return nullptr;
    }
    BeginBuild(parent ? parent->gameObject()->scene_ : activeScene_);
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
        r.remap = [&map](Object* o) -> Object* {
            auto it = map.find(o);
            return it == map.end() ? o : it->second;
        };
        tc->Fields(r);
    }
    if (parent) {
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

GameObject* Runtime::Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    if (!Alive(original)) {
        Debug::LogError("Instantiate: the object to copy is absent");
        return nullptr;
    }
    BeginBuild(parent ? parent->gameObject()->scene_ : activeScene_);
    GameObject* root = Instantiate(original, parent, false);
    root->transform_.set_position(position);
    root->transform_.set_rotation(rotation);
    auto built = EndBuild();
    if (!building_) ActivateBuilt(built);
    return root;
}

Component* Runtime::MapToCopy(Component* original, GameObject* copyRoot) {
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

void Runtime::ForEachObject(const std::function<void(GameObject*)>& fn) const {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        fn(go);
        for (Transform* c : go->transform_.children_) walk(c->gameObject());
    };
    auto visitScene = [&](const Scene& s) {
        auto roots = s.roots_;
        for (GameObject* r : roots) walk(r);
    };
    for (auto& s : scenes_)
        if (s->loaded_) visitScene(*s);
    visitScene(dontDestroy_);
}

GameObject* Runtime::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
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
        for (auto& s : scenes_)
            if (s->loaded_) tryScene(*s);
        if (!found) tryScene(dontDestroy_);
        return found;
    }
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy_ && go->name() == nameOrPath) found = go;
    });
    return found;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy_ && go->tag_ == tag) found = go;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    });
    return out;
}

// ---------------------------------------------------------------- scenes

Scene* Runtime::NewScene(const std::string& name, const std::string& path, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->path_ = path;
    s->buildIndex_ = buildIndex;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    (void)mode;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    loads_.push_back(op);
    return op;
}

bool Runtime::IsLoadingScene() const { return !loads_.empty(); }

void Runtime::ProcessSceneLoads() {
    if (loads_.empty()) return;
    auto op = loads_.front();
    if (!op->built_) {
        const BuildEntry& e = buildList_[static_cast<size_t>(op->buildIndex_)];
        Scene* s = NewScene(e.name, e.path, op->buildIndex_);
        op->scene_ = s;
        std::string error;
        BeginBuild(s);
        try {
            if (sceneBuilder_) sceneBuilder_(e.path, *s);
        } catch (const std::exception& ex) {
            error = ex.what();
        } catch (...) {
            error = e.path + ": the scene builder failed";
        }
        EndBuild();
        if (!error.empty()) {
            // All or nothing: what was built goes without a message, the old scene stays as it was.
            auto roots = s->roots_;
            for (GameObject* r : roots) DestroyGameObjectNow(r, false);
            loads_.erase(loads_.begin());
            scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; }),
                          scenes_.end());
            op->scene_ = nullptr;
            op->error_ = error;
            op->done_ = true;
            ReportLoadError("Scene load failed: " + error);
            op->completed.Invoke(op.get());
            return;
        }
        // A run that is stopping for a load error keeps it for the caller.
        if (!stoppingForLoadError_) lastLoadError_.clear();
        op->built_ = true;
        op->progress_ = 0.9f;
        for (auto& m : modules_) Guard("scene built", nullptr, [&] { m->OnSceneBuilt(*s); });
        if (!op->allowSceneActivation) return;
        // Activation waits for the next frame even when allowed at once.
        return;
    }
    if (!op->allowSceneActivation) return;
    loads_.erase(loads_.begin());
    ActivateLoadedScene(*op);
}

void Runtime::ActivateLoadedScene(AsyncOperation& op) {
    Scene* s = op.scene_;
    Scene* old = activeScene_;
    std::vector<Scene*> olds;
    for (auto& sc : scenes_)
        if (sc.get() != s && sc->loaded_) olds.push_back(sc.get());
    for (Scene* o : olds) UnloadScene(o);
    FlushDestroys();
    for (Scene* o : olds) {
        sceneUnloaded.Invoke(o);
        for (auto& m : modules_) Guard("scene unloaded", nullptr, [&] { m->OnSceneUnloaded(*o); });
    }
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](auto& p) { return std::find(olds.begin(), olds.end(), p.get()) != olds.end(); }),
                  scenes_.end());
    s->loaded_ = true;
    activeScene_ = s;
    activeSceneChanged.Invoke(olds.empty() ? nullptr : old, s);
    std::vector<GameObject*> all;
    for (GameObject* r : s->roots_) all.push_back(r);
    ActivateBuilt(all);
    for (auto& m : modules_) Guard("scene activated", nullptr, [&] { m->OnSceneActivated(*s); });
    op.progress_ = 1.0f;
    op.done_ = true;
    sceneLoaded.Invoke(s, LoadSceneMode::Single);
    op.completed.Invoke(&op);
}

void Runtime::UnloadScene(Scene* scene) {
    auto roots = scene->roots_;
    // Disable messages for the whole scene first, then destroy messages.
    for (GameObject* r : roots)
        if (r->IsAlive() && r->activeInHierarchy_) DeactivateSubtree(r);
    for (GameObject* r : roots)
        if (r->IsAlive()) DestroyGameObjectNow(r, false);
    scene->loaded_ = false;
}

Scene* Runtime::LoadSceneNow(int buildIndex) {
    auto op = LoadSceneAsync(buildIndex, LoadSceneMode::Single);
    if (!op) return nullptr;
    // Run the load steps without a frame; loads asked for before this one go first.
    while (!op->isDone()) ProcessSceneLoads();
    if (!op->error().empty()) throw LoadError(op->error());
    return op->scene_;
}

Scene* Runtime::LoadSceneFromPath(const std::string& path, const std::string& name) {
    buildList_.push_back({name, path});
    return LoadSceneNow(static_cast<int>(buildList_.size()) - 1);
}

// ---------------------------------------------------------------- application

void Runtime::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    auto snapshot = activeList_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    auto snapshot = activeList_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void Runtime::Quit() {
    if (quitDone_) return;
    auto snapshot = activeList_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    applicationQuitting.Invoke();
    for (auto& s : scenes_) UnloadScene(s.get());
    UnloadScene(&dontDestroy_);
    FlushDestroys();
    quitDone_ = true;
}

void Runtime::ReportLoadError(const std::string& message) {
    lastLoadError_ = message;
    Debug::LogError(message);
    if (options_.stopOnLoadError) {
        stoppingForLoadError_ = true;
        RequestQuit();
    }
}

void Runtime::AddModule(std::unique_ptr<EngineModule> m) { modules_.push_back(std::move(m)); }

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Behaviour* host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!Alive(host) || !host->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (host ? host->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->host.Reset(host);
    auto h = routine.Release();
    h.promise().state = s.get();
    s->top = h;
    s->leaf = h;
    routines_.push_back(s);
    host->routines_.push_back(s);
    ResumeRoutine(s);
    return RoutineHandle(s);
}

void Runtime::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->done) return;
    s->wait = WaitKind::None;
    s->condition = nullptr;
    s->running = true;
    s->leaf.resume();
    s->running = false;
    if (s->done && s->top) {
        auto top = Routine::Handle::from_address(s->top.address());
        if (auto err = top.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Debug::LogException("routine of '" + (s->host ? s->host->name() : std::string("?")) + "'", e);
            } catch (...) {
                Debug::LogException("routine");
            }
        }
    }
    if (s->done || s->stopped) {
        if (s->top) s->top.destroy();
        s->top = nullptr;
        s->stopped = true;
        routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
        if (Behaviour* h = s->host.get()) {
            auto& list = h->routines_;
            list.erase(std::remove(list.begin(), list.end(), s), list.end());
        }
    }
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.State();
    if (!s || s->stopped || s->done) return;
    s->stopped = true;
    if (s->running) return;  // released when its current step returns
    if (s->top) s->top.destroy();
    s->top = nullptr;
    routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
    if (Behaviour* h = s->host.get()) {
        auto& list = h->routines_;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
    }
}

void Runtime::StopRoutinesOf(Behaviour* host) {
    auto list = host->routines_;
    for (auto& s : list) StopRoutine(RoutineHandle(s));
}

void Runtime::RecordWait(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond) {
    s->wait = kind;
    s->frame = time_.frameCount;
    s->condition = std::move(cond);
    if (kind == WaitKind::Seconds) s->until = time_.time + seconds;
    else if (kind == WaitKind::SecondsRealtime) s->until = realClock_->Seconds() + seconds;
}

void Runtime::ResumeRoutines(WaitKind filter) {
    auto snapshot = routines_;
    double real = realClock_->Seconds();
    for (auto& s : snapshot) {
        if (s->stopped || s->done || s->running) continue;
        bool ready = false;
        bool later = time_.frameCount > s->frame;
        switch (s->wait) {
            case WaitKind::FixedUpdate: ready = filter == WaitKind::FixedUpdate; break;
            case WaitKind::EndOfFrame: ready = filter == WaitKind::EndOfFrame; break;
            case WaitKind::NextFrame: ready = filter == WaitKind::NextFrame && later; break;
            case WaitKind::Seconds: ready = filter == WaitKind::NextFrame && later && time_.time + 1e-5 >= s->until; break;
            case WaitKind::SecondsRealtime: ready = filter == WaitKind::NextFrame && later && real + 1e-5 >= s->until; break;
            case WaitKind::Until:
            case WaitKind::While:
                if (filter == WaitKind::NextFrame && later) {
                    bool value = false;
                    bool threw = false;
                    try {
                        value = s->condition ? s->condition() : true;
                    } catch (const std::exception& e) {
                        Debug::LogException("routine condition", e);
                        threw = true;
                    }
                    if (threw) {
                        StopRoutine(RoutineHandle(s));
                        continue;
                    }
                    ready = s->wait == WaitKind::Until ? value : !value;
                }
                break;
            case WaitKind::None: break;
        }
        if (ready) ResumeRoutine(s);
    }
}

void Runtime::ScheduleTaskDelay(std::coroutine_handle<> h, double realSeconds) {
    taskWaits_.push_back({h, realClock_->Seconds() + realSeconds, time_.frameCount});
}

void Runtime::ResumeTasks() {
    double real = realClock_->Seconds();
    std::vector<TaskWait> due;
    std::vector<TaskWait> keep;
    for (auto& w : taskWaits_) {
        if (time_.frameCount > w.frame && real + 1e-5 >= w.at) due.push_back(w);
        else keep.push_back(w);
    }
    taskWaits_ = std::move(keep);
    for (auto& w : due)
        if (taskFrames_.count(w.h.address()) || true) w.h.resume();
}

void Runtime::InvokeLater(Behaviour* b, const std::string& op, float delay) {
    invokes_.push_back({Ref<Behaviour>(b), op, time_.time + std::max(0.0f, delay)});
}

void Runtime::CancelInvokes(Behaviour* b) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [b](const DelayedInvoke& d) { return d.target.get() == b || !d.target; }),
                   invokes_.end());
}

void Runtime::RunDelayedInvokes() {
    std::vector<DelayedInvoke> due;
    std::vector<DelayedInvoke> keep;
    for (auto& d : invokes_) {
        if (!d.target) continue;
        if (time_.time + 1e-5 >= d.at) due.push_back(d);
        else keep.push_back(d);
    }
    invokes_ = std::move(keep);
    for (auto& d : due)
        if (Behaviour* b = d.target.get())
            Guard("Invoke", b, [&] {
                if (!InvokeOperation(b, d.op, OpArg{}))
                    Debug::LogError("Invoke: '" + d.op + "' is not an operation of '" + b->name() + "'");
            });
}

// Free fronts
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    return Runtime::Current()->Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Runtime::Current()->Instantiate(original, position, rotation, parent);
}

}  // namespace Engine
