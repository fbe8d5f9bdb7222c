/*
 * Gives each object its id and shared life record, and passes static destroy and keep requests on
 * to the current runtime. An absent object or no current runtime turns them into no-ops.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
int g_nextInstanceId = 0;  // ids only need to be unique within a run
}

Object::Object() : id_(++g_nextInstanceId), life_(std::make_shared<ObjectLife>()) {}
// Weak handles can outlive the object; they share this record, so they still read it as dead.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj, float delay) {
    if (!Alive(obj)) return;
    if (auto* rt = Runtime::Current()) rt->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!Alive(obj)) return;
    if (auto* rt = Runtime::Current()) rt->DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!Alive(obj)) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (go)
        if (auto* rt = Runtime::Current()) rt->DontDestroyOnLoad(go);
}

}  // namespace Engine
