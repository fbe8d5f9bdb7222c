/*
 * Walks a parsed document with a stack of open containers: Open puts the root object at the
 * bottom, a Begin call that returns true pushes a child, and its End call pops it. Values are
 * fetched by Take, which looks a name up in an object but hands out the next element of a list, so
 * list elements must be read in order. A Begin call that returns false has pushed nothing; calling
 * End after it would close the parent instead. Mismatches are collected with their path and
 * reading goes on.
 */
#include "engine/formats/JsonReader.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/formats/JsonConvert.h"

namespace Engine {

using JsonConvert::Doc;

struct JsonReader::Impl {
    struct Frame {
        // Points into root, so the document must not change while frames above the bottom one are
        // open.
        const Doc* node;
        std::string label;  // member name or "[i]", for problem paths
        size_t cursor = 0;  // next element of a list
    };

    Doc root;
    std::vector<Frame> stack;

    // The member or list element a visit refers to; nullptr when absent. List elements are
    // consumed by every visit that reads them.
    const Doc* Take(const char* name) {
        Frame& top = stack.back();
        if (top.node->is_array()) {
            // In a list the name is ignored. A null element is handed out and counted like any
            // other, which keeps later reads aligned with their index.
            if (top.cursor >= top.node->size()) return nullptr;
            return &(*top.node)[top.cursor++];
        }
        if (!name || !top.node->is_object()) return nullptr;
        auto it = top.node->find(name);
        return it == top.node->end() ? nullptr : &it.value();
    }

    // Same lookup as Take without moving the cursor, so a caller can test an element and still
    // read it afterwards.
    const Doc* Peek(const char* name) const {
        const Frame& top = stack.back();
        if (top.node->is_array()) return top.cursor < top.node->size() ? &(*top.node)[top.cursor] : nullptr;
        if (!name || !top.node->is_object()) return nullptr;
        auto it = top.node->find(name);
        return it == top.node->end() ? nullptr : &it.value();
    }

    // Path of the member just visited under `name`, e.g. "items[2].count".
    std::string PathOf(const char* name) const {
        std::string path;
        auto append = [&path](const std::string& label) {
            // A dot goes only between a name and what precedes it; an index attaches directly.
            // Labels "items", "[2]" and "count" give "items[2].count".
            if (!path.empty() && !label.empty() && label[0] != '[') path += '.';
            path += label;
        };
        // Starts at 1 because the bottom frame is the root, whose label is empty.
        for (size_t i = 1; i < stack.size(); ++i) append(stack[i].label);
        append(LabelOf(name));
        return path;
    }

    std::string LabelOf(const char* name) const {
        const Frame& top = stack.back();
        // Take has already moved the cursor past the element, so its index is one less: after the
        // third element is taken the cursor is 3 and the label "[2]". Before the first take the
        // label is "[0]".
        if (top.node->is_array()) return "[" + std::to_string(top.cursor ? top.cursor - 1 : 0) + "]";
        return name ? name : "";
    }
};

JsonReader::JsonReader() : impl_(std::make_unique<Impl>()) {
    impl_->root = Doc::object();
    impl_->stack.push_back({&impl_->root, ""});
}

JsonReader::~JsonReader() = default;

bool JsonReader::Open(std::string_view text, std::string* error) {
    problems_.clear();
    impl_->stack.clear();
    // The empty root is in place before parsing, so after a failed Open every lookup finds nothing
    // and records keep their values.
    impl_->root = Doc::object();
    impl_->stack.push_back({&impl_->root, ""});
    std::string parseError;
    auto doc = JsonConvert::ParseDoc(text, &parseError);
    if (!doc) {
        if (error) *error = parseError;
        return false;
    }
    if (!doc->is_object()) {
        if (error) *error = std::string("expected a JSON object, got ") + doc->type_name();
        return false;
    }
    // Moving into root keeps its address, so the bottom frame pushed above stays valid and now
    // sees the parsed members.
    impl_->root = std::move(*doc);
    return true;
}

namespace {

std::string Expected(const char* what, const Doc& got) { return std::string("expected ") + what + ", got " + got.type_name(); }

// Integral JSON numbers, and floating ones with an integral value, within [lo, hi].
bool ReadIntegral(const Doc& d, int64_t lo, int64_t hi, int64_t& out) {
    // Must come before the signed test, since is_number_integer is also true for unsigned numbers.
    // Only hi is checked here, which is enough as long as lo is not positive.
    if (d.is_number_unsigned()) {
        uint64_t u = d.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (d.is_number_integer()) {
        int64_t i = d.get<int64_t>();
        if (i < lo || i > hi) return false;
        out = i;
        return true;
    }
    if (d.is_number_float()) {
        double f = d.get<double>();
        // 3.0 passes as 3, while 3.5 fails the trunc test. The upper bound is exclusive because
        // INT64_MAX has no exact double: it rounds to 2^63, and accepting that value would
        // overflow the cast below.
        if (std::trunc(f) != f || f < static_cast<double>(lo) || f >= static_cast<double>(hi) + 1.0) return false;
        out = static_cast<int64_t>(f);
        return true;
    }
    return false;
}

}  // namespace

void JsonReader::Value(const char* name, bool& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    if (d->is_boolean()) v = d->get<bool>();
    else Error(name, Expected("a boolean", *d));
}

void JsonReader::Value(const char* name, int& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    int64_t i = 0;
    // A number that does not fit gets its own message showing the value: 3000000000 or 3.5 is
    // reported as not a 32-bit integer, whereas a string is reported by its type.
    if (ReadIntegral(*d, INT_MIN, INT_MAX, i)) v = static_cast<int>(i);
    else if (d->is_number()) Error(name, "expected a 32-bit integer, got " + d->dump());
    else Error(name, Expected("an integer", *d));
}

void JsonReader::Value(const char* name, int64_t& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    int64_t i = 0;
    if (ReadIntegral(*d, INT64_MIN, INT64_MAX, i)) v = i;
    else if (d->is_number()) Error(name, "expected a 64-bit integer, got " + d->dump());
    else Error(name, Expected("an integer", *d));
}

void JsonReader::Value(const char* name, float& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    if (!d->is_number()) return Error(name, Expected("a number", *d));
    double x = d->get<double>();
    // Checked before narrowing, as a double such as 1e39 has no finite float; the field then keeps
    // its old value.
    if (std::fabs(x) > FLT_MAX) return Error(name, "number out of range for a float: " + d->dump());
    v = static_cast<float>(x);
}

void JsonReader::Value(const char* name, double& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    if (d->is_number()) v = d->get<double>();
    else Error(name, Expected("a number", *d));
}

void JsonReader::Value(const char* name, std::string& v) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return;
    if (d->is_string()) v = d->get_ref<const std::string&>();
    else Error(name, Expected("a text", *d));
}

bool JsonReader::BeginRecord(const char* name) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return false;
    if (!d->is_object()) {
        Error(name, Expected("an object", *d));
        return false;
    }
    // The label has to be built before the push: LabelOf looks at the top frame, which must still
    // be the parent.
    std::string label = impl_->LabelOf(name);
    impl_->stack.push_back({d, std::move(label)});
    return true;
}

void JsonReader::EndRecord() {
    // The bottom frame is never popped, because Take and Peek read stack.back() without checking
    // for an empty stack.
    if (impl_->stack.size() > 1) impl_->stack.pop_back();
}

bool JsonReader::BeginList(const char* name, size_t& count) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return false;
    if (!d->is_array()) {
        Error(name, Expected("an array", *d));
        return false;
    }
    // Set only on success; when false is returned the caller's count is untouched. The count
    // includes null elements.
    count = d->size();
    std::string label = impl_->LabelOf(name);
    impl_->stack.push_back({d, std::move(label)});
    return true;
}

void JsonReader::EndList() {
    if (impl_->stack.size() > 1) impl_->stack.pop_back();
}

bool JsonReader::BeginMap(const char* name, std::vector<std::string>& keys) {
    const Doc* d = impl_->Take(name);
    if (!d || d->is_null()) return false;
    if (!d->is_object()) {
        Error(name, Expected("an object", *d));
        return false;
    }
    // Keys come in document order and replace what the vector held. The map is then open like a
    // record, and its values are read by passing each key as the name.
    keys.clear();
    for (auto it = d->begin(); it != d->end(); ++it) keys.push_back(it.key());
    std::string label = impl_->LabelOf(name);
    impl_->stack.push_back({d, std::move(label)});
    return true;
}

void JsonReader::EndMap() {
    if (impl_->stack.size() > 1) impl_->stack.pop_back();
}

bool JsonReader::IsNull(const char* name) {
    const Doc* d = impl_->Peek(name);
    if (!d || !d->is_null()) return false;
    // Only a list element is consumed; a null member of an object can be asked for again.
    if (impl_->stack.back().node->is_array()) impl_->Take(name);
    return true;
}

// True for a member that is present but null.
bool JsonReader::Has(const char* name) { return impl_->Peek(name) != nullptr; }

bool JsonReader::IsText(const char* name) {
    const auto* d = impl_->Peek(name);
    return d && d->is_string();
}

void JsonReader::Error(const char* name, const std::string& message) {
    problems_.push_back(impl_->PathOf(name) + ": " + message);
}

void JsonReader::ReadJson(const char* name, Json& value) {
    const Doc* d = impl_->Take(name);
    // Unlike the typed reads, an explicit null is stored as a null Json; only an absent member
    // leaves the value alone.
    if (!d) return;
    value = JsonConvert::FromDoc(*d);
}

}  // namespace Engine
