/*
 * Turns field visits into a tree of nodes and back again. The writer walks an object's fields and
 * builds the tree, the reader walks the same fields and fills them from a tree, which may also
 * come from JSON through ToFieldNode. Both keep a stack of open nodes, so each successful Begin
 * call needs its matching End call, and both pick children by name in maps and by position in
 * lists. The reader leaves a field at its current value when the tree has no entry for it, and
 * marks the map entries it reads so that unknown names can be reported afterwards.
 */
#include "engine/core/FieldTree.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// Linear search in stored order; with a repeated key the first entry wins.
const FieldNode* FieldNode::Find(const std::string& key) const {
    for (auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

// Finds or adds the entry and makes this node a map. The returned reference lasts only until
// another key is added here, since growing the vector can move its entries.
FieldNode& FieldNode::Set(const std::string& key) {
    kind = Kind::Map;
    for (auto& [k, v] : map)
        if (k == key) return v;
    map.emplace_back(key, FieldNode{});
    return map.back().second;
}

FieldNode ToFieldNode(const Json& j) {
    FieldNode n;
    switch (j.kind()) {
        case Json::Kind::Null: n.kind = FieldNode::Kind::Null; break;
        case Json::Kind::Bool: n.kind = FieldNode::Kind::Bool; n.b = j.AsBool(); break;
        case Json::Kind::Int: n.kind = FieldNode::Kind::Int; n.i = j.AsInt(); break;
        case Json::Kind::Double: n.kind = FieldNode::Kind::Float; n.f = j.AsDouble(); break;
        case Json::Kind::String: n.kind = FieldNode::Kind::String; n.s = j.AsString(); break;
        case Json::Kind::Array:
            n.kind = FieldNode::Kind::List;
            n.list.reserve(j.Size());
            for (const Json& item : j.Items()) n.list.push_back(ToFieldNode(item));
            break;
        case Json::Kind::Object:
            n.kind = FieldNode::Kind::Map;
            n.map.reserve(j.Size());
            // Members are appended directly instead of through Set, which keeps their order and
            // avoids a search for every key.
            for (const auto& [k, v] : j.Members()) n.map.emplace_back(k, ToFieldNode(v));
            break;
    }
    return n;
}

// ---------------------------------------------------------------- writer

FieldTreeWriter::FieldTreeWriter(FieldNode& root) {
    root.kind = FieldNode::Kind::Map;
    // The stack holds plain pointers into the tree, so root must outlive the writer. A parent
    // gains children only while it is on top of the stack, so the nodes open above it are not
    // moved by its growth.
    stack_.push_back(&root);
}

// Gives the node to write next: a new element in a list or for a null name, otherwise the entry
// with that name, which is reused if it exists.
FieldNode& FieldTreeWriter::Slot(const char* n) {
    FieldNode* top = stack_.back();
    if (top->kind == FieldNode::Kind::List || !n) {
        top->list.emplace_back();
        return top->list.back();
    }
    return top->Set(n);
}

void FieldTreeWriter::Value(const char* n, bool& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Bool;
    s.b = v;
}
void FieldTreeWriter::Value(const char* n, int& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Int;
    s.i = v;
}
void FieldTreeWriter::Value(const char* n, int64_t& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Int;
    s.i = v;
}
void FieldTreeWriter::Value(const char* n, float& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Float;
    s.f = v;
}
void FieldTreeWriter::Value(const char* n, double& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Float;
    s.f = v;
}
void FieldTreeWriter::Value(const char* n, std::string& v) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::String;
    s.s = v;
}
bool FieldTreeWriter::BeginRecord(const char* n) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Map;
    stack_.push_back(&s);
    return true;
}
void FieldTreeWriter::EndRecord() { stack_.pop_back(); }
// The count is not needed, because each visited element adds its own node through Slot.
bool FieldTreeWriter::BeginList(const char* n, size_t&) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::List;
    stack_.push_back(&s);
    return true;
}
void FieldTreeWriter::EndList() { stack_.pop_back(); }
bool FieldTreeWriter::BeginMap(const char* n, std::vector<std::string>&) {
    auto& s = Slot(n);
    s.kind = FieldNode::Kind::Map;
    stack_.push_back(&s);
    return true;
}
void FieldTreeWriter::EndMap() { stack_.pop_back(); }
void FieldTreeWriter::Null(const char* n) { Slot(n).kind = FieldNode::Kind::Null; }
// The object itself is stored, not an id, so that the reader can remap it when the tree is used
// for copying. The adapt function matters only for reading.
void FieldTreeWriter::Reference(const char* n, Object*& target, const std::function<Object*(Object*)>&) {
    auto& s = Slot(n);
    s.kind = target ? FieldNode::Kind::Ref : FieldNode::Kind::Null;
    s.ref = target;
}
void FieldTreeWriter::Argument(const char* n, OpArg& a) {
    auto& s = Slot(n);
    switch (a.kind) {
        case ArgKind::None: s.kind = FieldNode::Kind::Null; break;
        case ArgKind::Bool: s.kind = FieldNode::Kind::Bool; s.b = a.b; break;
        case ArgKind::Int: s.kind = FieldNode::Kind::Int; s.i = a.i; break;
        case ArgKind::Float: s.kind = FieldNode::Kind::Float; s.f = a.f; break;
        case ArgKind::String: s.kind = FieldNode::Kind::String; s.s = a.s; break;
        case ArgKind::Object: s.kind = a.obj ? FieldNode::Kind::Ref : FieldNode::Kind::Null; s.ref = a.obj; break;
    }
}

// ---------------------------------------------------------------- reader

FieldTreeReader::FieldTreeReader(const FieldNode& root, std::string where) : where_(std::move(where)) {
    stack_.push_back({&root, 0});
}

// Fetches the next value and consumes it. In a list this moves the position on even if the caller
// then rejects the node's kind, so one bad element does not shift those after it. In a map it sets
// the used flag that EndRecord and CheckAllUsed look at. Null means there is no such entry or the
// list is at its end.
const FieldNode* FieldTreeReader::Get(const char* n) {
    Frame& top = stack_.back();
    const FieldNode* node = top.node;
    if (node->kind == FieldNode::Kind::List || !n) {
        if (top.index >= node->list.size()) return nullptr;
        return &node->list[top.index++];
    }
    const FieldNode* f = node->Find(n);
    if (f) f->used = true;
    return f;
}

// Has and IsText only peek: they neither advance a list nor mark an entry as used.
bool FieldTreeReader::Has(const char* n) {
    Frame& top = stack_.back();
    if (top.node->kind == FieldNode::Kind::List || !n) return top.index < top.node->list.size();
    return top.node->Find(n) != nullptr;
}

bool FieldTreeReader::IsText(const char* n) {
    Frame& top = stack_.back();
    if (top.node->kind == FieldNode::Kind::List || !n)
        return top.index < top.node->list.size() && top.node->list[top.index].kind == FieldNode::Kind::String;
    const FieldNode* f = top.node->Find(n);
    return f && f->kind == FieldNode::Kind::String;
}

// Consumes the value only when it is null; otherwise the position stays put and the caller can
// still read the element.
bool FieldTreeReader::IsNull(const char* n) {
    Frame& top = stack_.back();
    if (top.node->kind == FieldNode::Kind::List || !n) {
        if (top.index < top.node->list.size() && top.node->list[top.index].kind == FieldNode::Kind::Null) {
            ++top.index;
            return true;
        }
        return false;
    }
    const FieldNode* f = top.node->Find(n);
    if (f && f->kind == FieldNode::Kind::Null) {
        f->used = true;
        return true;
    }
    return false;
}

// Joins the open names with dots, for example "calls.[].method" for a field of a record inside a
// list, where the elements are visited with a null name.
std::string FieldTreeReader::Path(const char* n) const {
    std::string p;
    for (auto& s : names_) p += s + ".";
    return p + (n ? n : "[]");
}

// In strict mode this throws, so code after a Fail call runs only in lenient mode, where the
// message is collected and the reading goes on.
void FieldTreeReader::Fail(const char* n, const std::string& msg) {
    std::string m = where_ + ": field '" + Path(n) + "': " + msg;
    if (strict) throw LoadError(m);
    errors_.push_back(m);
}

void FieldTreeReader::Error(const char* n, const std::string& message) { Fail(n, message); }

void FieldTreeReader::Value(const char* n, bool& v) {
    const FieldNode* f = Get(n);
    if (!f) return;
    if (f->kind == FieldNode::Kind::Bool) v = f->b;
    else if (f->kind == FieldNode::Kind::Int) v = f->i != 0;
    else Fail(n, "expected true or false");
}

void FieldTreeReader::Value(const char* n, int& v) {
    // Starts from the current value, so a missing or rejected entry writes the same number back
    // and passes the range test without a second error.
    int64_t w = v;
    Value(n, w);
    if (w < INT32_MIN || w > INT32_MAX) Fail(n, "number out of range");
    else v = static_cast<int>(w);
}

void FieldTreeReader::Value(const char* n, int64_t& v) {
    const FieldNode* f = Get(n);
    if (!f) return;
    // A float node is accepted if it has no fraction: 3.0 reads as 3, while 3.5 and NaN are
    // refused. Infinity equals its own floor and is caught by the range test instead.
    if (f->kind == FieldNode::Kind::Int) v = f->i;
    else if (f->kind == FieldNode::Kind::Float && std::floor(f->f) == f->f) {
        // 2^63 is exact as a double; anything at or past it cannot be cast.
        if (f->f >= -9223372036854775808.0 && f->f < 9223372036854775808.0) v = static_cast<int64_t>(f->f);
        else Fail(n, "number out of range");
    } else if (f->kind == FieldNode::Kind::Bool) v = f->b ? 1 : 0;
    else Fail(n, "expected a whole number");
}

void FieldTreeReader::Value(const char* n, float& v) {
    double d = v;
    Value(n, d);
    // Only finite values can be out of range: 1e39 is refused, but infinity and NaN go through to
    // the float.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Fail(n, "number out of range");
    else v = static_cast<float>(d);
}

void FieldTreeReader::Value(const char* n, double& v) {
    const FieldNode* f = Get(n);
    if (!f) return;
    if (f->kind == FieldNode::Kind::Float) v = f->f;
    else if (f->kind == FieldNode::Kind::Int) v = static_cast<double>(f->i);
    else Fail(n, "expected a number");
}

void FieldTreeReader::Value(const char* n, std::string& v) {
    const FieldNode* f = Get(n);
    if (!f) return;
    if (f->kind == FieldNode::Kind::String) v = f->s;
    else if (f->kind == FieldNode::Kind::Null) v.clear();
    else Fail(n, "expected a text");
}

// False means nothing was pushed, so the caller must not call EndRecord. A missing or null entry
// is no error and leaves the record as it was.
bool FieldTreeReader::BeginRecord(const char* n) {
    const FieldNode* f = Get(n);
    if (!f || f->kind == FieldNode::Kind::Null) return false;
    if (f->kind != FieldNode::Kind::Map) {
        Fail(n, "expected an object");
        return false;
    }
    stack_.push_back({f, 0});
    names_.push_back(n ? n : "[]");
    return true;
}

void FieldTreeReader::EndRecord() {
    const FieldNode* node = stack_.back().node;
    // Runs before the names are popped so that the message holds the full path. Every entry that
    // no field asked for, such as a misspelt name, is reported.
    if (strict)
        for (auto& [k, v] : node->map)
            if (!v.used) Fail(k.c_str(), "unknown field");
    stack_.pop_back();
    names_.pop_back();
}

bool FieldTreeReader::BeginList(const char* n, size_t& count) {
    const FieldNode* f = Get(n);
    if (!f || f->kind == FieldNode::Kind::Null) return false;
    if (f->kind != FieldNode::Kind::List) {
        Fail(n, "expected a list");
        return false;
    }
    // The caller learns the element count here and then visits the elements in order, each read
    // taking the next one.
    count = f->list.size();
    stack_.push_back({f, 0});
    names_.push_back(n ? n : "[]");
    return true;
}

void FieldTreeReader::EndList() {
    stack_.pop_back();
    names_.pop_back();
}

bool FieldTreeReader::BeginMap(const char* n, std::vector<std::string>& keys) {
    const FieldNode* f = Get(n);
    if (!f || f->kind == FieldNode::Kind::Null) return false;
    if (f->kind != FieldNode::Kind::Map) {
        Fail(n, "expected an object");
        return false;
    }
    keys.clear();
    // Hands out the keys in stored order, since the caller can't know them beforehand. EndMap
    // therefore has no check for unknown names.
    for (auto& [k, v] : f->map) keys.push_back(k);
    stack_.push_back({f, 0});
    names_.push_back(n ? n : "[]");
    return true;
}

void FieldTreeReader::EndMap() {
    stack_.pop_back();
    names_.pop_back();
}

// Resolves a reference from either source: an object stored by the writer, or a text, where
// "#door" looks up the id "door" and other text names a template. An empty text or null clears the
// target, while any failure leaves it unchanged.
void FieldTreeReader::Reference(const char* n, Object*& target, const std::function<Object*(Object*)>& adapt) {
    const FieldNode* f = Get(n);
    if (!f) return;
    Object* o = nullptr;
    switch (f->kind) {
        case FieldNode::Kind::Null: target = nullptr; return;
        // While copying, remap can swap the stored object for another one; without it the
        // reference keeps pointing at the same object.
        case FieldNode::Kind::Ref: o = remap ? remap(f->ref) : f->ref; break;
        case FieldNode::Kind::String:
            if (f->s.empty()) {
                target = nullptr;
                return;
            }
            if (f->s[0] == '#') {
                o = resolveId ? resolveId(f->s.substr(1)) : nullptr;
                if (!o) {
                    Fail(n, "dangling reference '" + f->s + "'");
                    return;
                }
            } else {
                o = resolveAsset ? resolveAsset(f->s) : nullptr;
                if (!o) {
                    Fail(n, "template not found '" + f->s + "'");
                    return;
                }
            }
            break;
        default: Fail(n, "expected a reference (\"#id\")"); return;
    }
    Object* adapted = adapt ? adapt(o) : o;
    // An object that was found but can't be adapted is an error. If remap gave null, there is
    // nothing to adapt and the target simply becomes null.
    if (o && !adapted) {
        Fail(n, "the referenced object has no component of the field's type");
        return;
    }
    target = adapted;
}

// An argument has no declared type, so its kind follows from the node. Null resets it to an empty
// argument.
void FieldTreeReader::Argument(const char* n, OpArg& a) {
    const FieldNode* f = Get(n);
    if (!f) return;
    switch (f->kind) {
        case FieldNode::Kind::Null: a = OpArg{}; break;
        case FieldNode::Kind::Bool: a.kind = ArgKind::Bool; a.b = f->b; break;
        case FieldNode::Kind::Int:
            if (f->i < INT32_MIN || f->i > INT32_MAX) {
                Fail(n, "number out of range");
                break;
            }
            a.kind = ArgKind::Int;
            a.i = static_cast<int>(f->i);
            // The float member is filled as well, so a whole number such as 2 can also be read as
            // 2.0.
            a.f = static_cast<float>(f->i);
            break;
        case FieldNode::Kind::Float:
            if (std::isfinite(f->f) && std::fabs(f->f) > static_cast<double>(std::numeric_limits<float>::max())) {
                Fail(n, "number out of range");
                break;
            }
            a.kind = ArgKind::Float;
            a.f = static_cast<float>(f->f);
            break;
        case FieldNode::Kind::String:
            // Text starting with "#" is taken as an object id, so a plain text argument can't
            // begin with that sign.
            if (!f->s.empty() && f->s[0] == '#') {
                a.kind = ArgKind::Object;
                a.obj = resolveId ? resolveId(f->s.substr(1)) : nullptr;
                if (!a.obj) Fail(n, "dangling reference '" + f->s + "'");
            } else {
                a.kind = ArgKind::String;
                a.s = f->s;
            }
            break;
        case FieldNode::Kind::Ref: a.kind = ArgKind::Object; a.obj = remap ? remap(f->ref) : f->ref; break;
        default: Fail(n, "expected a constant argument");
    }
}

// The root is pushed by the constructor and has no EndRecord, so its unknown names are checked
// here, after all fields were read. This throws in lenient mode too.
void FieldTreeReader::CheckAllUsed() const {
    const FieldNode* root = stack_.front().node;
    for (auto& [k, v] : root->map)
        if (!v.used) throw LoadError(where_ + ": unknown field '" + k + "'");
}

}  // namespace Engine
