/*
 * Maps engine value types onto a field visitor, with the same functions serving reading and
 * writing. Most types are copied into a float array, passed through Numbers and rebuilt from it,
 * so a value the visitor leaves alone keeps its content. Rotations, colours and curves differ
 * between the two directions and check IsReading() themselves.
 */
#include "engine/core/EngineFields.h"

namespace Engine {

namespace {
// Fixed-size number lists: [x, y, z].
template <size_t N>
void Numbers(FieldVisitor& f, const char* name, float (&v)[N]) {
    // When writing, count tells the visitor the size; when reading, it comes back as the size
    // found.
    size_t count = N;
    if (!f.BeginList(name, count)) return;
    if (f.IsReading() && count != N) {
        // The list must be closed before leaving. The array is still untouched here, so a wrong
        // length keeps the old value.
        f.EndList();
        f.Error(name, "expected " + std::to_string(N) + " numbers");
        return;
    }
    for (size_t i = 0; i < N; ++i) f.Value(nullptr, v[i]);
    f.EndList();
}

// Integer vectors are read as floats: each must fit an int before it is cast.
bool WholeNumbers(FieldVisitor& f, const char* name, const float* v, size_t n) {
    // The test is negated so that NaN, for which both comparisons are false, is refused too.
    // 2147483648 is 2^31, one above the largest int, and is therefore excluded.
    for (size_t i = 0; i < n; ++i)
        if (!(v[i] >= -2147483648.0f && v[i] < 2147483648.0f)) {
            if (f.IsReading()) f.Error(name, "number out of range");
            return false;
        }
    return true;
}
}  // namespace

void VisitField(FieldVisitor& f, const char* name, Vector2& v) {
    float a[2] = {v.x, v.y};
    Numbers(f, name, a);
    v = Vector2(a[0], a[1]);
}
void VisitField(FieldVisitor& f, const char* name, Vector3& v) {
    float a[3] = {v.x, v.y, v.z};
    Numbers(f, name, a);
    v = Vector3(a[0], a[1], a[2]);
}
void VisitField(FieldVisitor& f, const char* name, Vector4& v) {
    float a[4] = {v.x, v.y, v.z, v.w};
    Numbers(f, name, a);
    v = Vector4(a[0], a[1], a[2], a[3]);
}
void VisitField(FieldVisitor& f, const char* name, Vector2Int& v) {
    float a[2] = {static_cast<float>(v.x), static_cast<float>(v.y)};
    Numbers(f, name, a);
    // Casting a float outside the int range is undefined, so the old vector stays. Fractions are
    // cut: 2.7 becomes 2.
    if (!WholeNumbers(f, name, a, 2)) return;
    v = Vector2Int(static_cast<int>(a[0]), static_cast<int>(a[1]));
}
void VisitField(FieldVisitor& f, const char* name, Vector3Int& v) {
    float a[3] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    Numbers(f, name, a);
    if (!WholeNumbers(f, name, a, 3)) return;
    v = Vector3Int(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]));
}
void VisitField(FieldVisitor& f, const char* name, Quaternion& q) {
    if (f.IsReading()) {
        Vector3 e = q.eulerAngles();
        float a[3] = {e.x, e.y, e.z};
        // An absent field must leave the rotation exactly as it is; going through Euler angles and
        // back could change it slightly.
        if (!f.Has(name)) return;
        Numbers(f, name, a);
        q = Quaternion::Euler(a[0], a[1], a[2]);
    } else {
        // Copies keep the exact rotation.
        float a[4] = {q.x, q.y, q.z, q.w};
        Numbers(f, name, a);
    }
}
void VisitField(FieldVisitor& f, const char* name, Color& c) {
    if (f.IsReading()) {
        if (!f.Has(name)) return;
        // Authored colours may be "#RRGGBB(AA)".
        std::string text;
        size_t n = 0;
        // Text is ruled out before a list is opened; whatever is not a list is read as text below.
        if (!f.IsText(name) && f.BeginList(name, n)) {
            // Alpha starts at 1 and not at the current value, so [1, 0, 0] is opaque red even if
            // the colour was transparent before.
            float a[4] = {c.r, c.g, c.b, 1.0f};
            if (n != 3 && n != 4) {
                f.EndList();
                f.Error(name, "expected 3 or 4 numbers");
                return;
            }
            for (size_t i = 0; i < n; ++i) f.Value(nullptr, a[i]);
            f.EndList();
            c = Color(a[0], a[1], a[2], a[3]);
            return;
        }
        f.Value(name, text);
        // An empty text keeps the current colour without an error.
        if (!text.empty() && !ColorUtility::TryParseHtmlString(text, c)) f.Error(name, "bad colour '" + text + "'");
    } else {
        float a[4] = {c.r, c.g, c.b, c.a};
        Numbers(f, name, a);
    }
}
void VisitField(FieldVisitor& f, const char* name, Bounds& b) {
    if (!f.BeginRecord(name)) return;
    Vector3 center = b.center(), size = b.size();
    f("center", center);
    f("size", size);
    b = Bounds(center, size);
    f.EndRecord();
}
void VisitField(FieldVisitor& f, const char* name, Rect& r) {
    float a[4] = {r.x, r.y, r.width, r.height};
    Numbers(f, name, a);
    r = Rect(a[0], a[1], a[2], a[3]);
}
void VisitField(FieldVisitor& f, const char* name, AnimationCurve& c) {
    size_t count = static_cast<size_t>(c.length());
    if (!f.BeginList(name, count)) return;
    std::vector<Keyframe> keys = c.keys();
    // Existing keys stay as defaults for the ones read; added keys start as a default Keyframe.
    if (f.IsReading()) keys.resize(count);
    for (auto& k : keys) {
        float a[4] = {k.time, k.value, k.inTangent, k.outTangent};
        size_t n = 4;
        if (!f.BeginList(nullptr, n)) continue;
        // Time and value are required. With two numbers, such as [0.5, 2], the tangents keep what
        // the key already held, and numbers after the fourth are ignored.
        if (f.IsReading() && n < 2) {
            f.EndList();
            f.Error(name, "a key needs [time, value, inTangent, outTangent]");
            continue;
        }
        for (size_t i = 0; i < n && i < 4; ++i) f.Value(nullptr, a[i]);
        f.EndList();
        k = Keyframe(a[0], a[1], a[2], a[3]);
    }
    f.EndList();
    // The curve is replaced only when reading, after all keys are collected.
    if (f.IsReading()) c.set_keys(keys);
}

}  // namespace Engine
