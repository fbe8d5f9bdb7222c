/*
 * Declares how engine types are visited as fields and defines the template for references between
 * objects. A reference passes through an ObjectFieldVisitor as a plain Object pointer, together
 * with a function that can turn a found object into the kind the field needs.
 */
#pragma once
// How engine types appear as fields: vectors and colours as number lists, rotations as Euler
// angles, references as object handles.
#include <functional>
#include <type_traits>

#include "engine/core/FieldTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Math.h"

namespace Engine {

void VisitField(FieldVisitor& f, const char* name, Vector2& v);
void VisitField(FieldVisitor& f, const char* name, Vector3& v);
void VisitField(FieldVisitor& f, const char* name, Vector4& v);
void VisitField(FieldVisitor& f, const char* name, Vector2Int& v);
void VisitField(FieldVisitor& f, const char* name, Vector3Int& v);
void VisitField(FieldVisitor& f, const char* name, Quaternion& q);  // Euler degrees [x,y,z]
void VisitField(FieldVisitor& f, const char* name, Color& c);       // [r,g,b,a] or "#RRGGBB(AA)"
void VisitField(FieldVisitor& f, const char* name, Bounds& b);
void VisitField(FieldVisitor& f, const char* name, Rect& r);
void VisitField(FieldVisitor& f, const char* name, AnimationCurve& c);  // [[t,v,in,out],...]

namespace detail {
// Finds the T meant by an object, or null. For a GameObject field, a component stands for its
// owner. For other types, a component that already is a T is taken itself, before its GameObject
// is searched; otherwise a sibling of the same type could be picked instead.
template <class T>
Object* AdaptTo(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    } else {
        GameObject* go = dynamic_cast<GameObject*>(o);
        if (!go)
            if (auto* c = dynamic_cast<Component*>(o)) {
                if (auto* t = dynamic_cast<T*>(c)) return dynamic_cast<Object*>(t);
                go = c->gameObject();
            }
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        // The cast is dynamic so that T may also be an interface that does not derive from Object.
        return t ? dynamic_cast<Object*>(t) : nullptr;
    }
}
}  // namespace detail

// Other kinds of visitor cannot carry object references, so the field is skipped without an error
// and the reference stays as it was.
template <class T>
void VisitField(FieldVisitor& f, const char* name, Ref<T>& ref) {
    auto* ov = dynamic_cast<ObjectFieldVisitor*>(&f);
    if (!ov) return;
    Object* target = nullptr;
    if (T* p = ref.get()) target = const_cast<Object*>(dynamic_cast<const Object*>(p));
    ov->Reference(name, target, &detail::AdaptTo<T>);
    // When reading, a target that is missing or not a T clears the reference; the old one is not
    // kept.
    if (f.IsReading()) ref.Reset(target ? dynamic_cast<T*>(target) : nullptr);
}

}  // namespace Engine
