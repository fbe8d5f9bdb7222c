/*
 * Builds a document in memory while a record visits its fields, then turns it into text or a Json
 * value. A stack of pointers marks the open containers: Begin calls create a container inside the
 * top one and push it, End calls pop it, and values land in the top.
 */
#include "engine/formats/JsonWriter.h"

#include <vector>

#include "engine/formats/JsonConvert.h"

namespace Engine {

using JsonConvert::Doc;

struct JsonWriter::Impl {
    Doc root = Doc::object();
    std::vector<Doc*> stack{&root};

    // The slot of the next value: appended in a list, by name in a record or map.
    Doc& Slot(const char* name) {
        Doc& top = *stack.back();
        if (top.is_array()) {
            top.push_back(Doc());
            return top.back();
        }
        // A name visited twice in the same container reuses its slot, so the later value wins.
        return top[name ? name : ""];
    }

    template <class V>
    void Put(const char* name, V&& v) {
        Slot(name) = std::forward<V>(v);
    }

    void Open(const char* name, Doc container) {
        Doc& slot = Slot(name);
        slot = std::move(container);
        // The pointer stays valid while the container is open, because new values go only into the
        // innermost one; its parent gains no siblings that could move it until Close.
        stack.push_back(&slot);
    }

    void Close() {
        // The root stays on the stack, so Slot has a container to write to even after an extra End
        // call.
        if (stack.size() > 1) stack.pop_back();
    }
};

JsonWriter::JsonWriter(Mode mode) : mode_(mode), impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

std::string JsonWriter::Text(bool pretty) const { return JsonConvert::DumpDoc(impl_->root, pretty); }
Json JsonWriter::Document() const { return JsonConvert::FromDoc(impl_->root); }

void JsonWriter::Value(const char* name, bool& v) { impl_->Put(name, v); }
void JsonWriter::Value(const char* name, int& v) { impl_->Put(name, v); }
void JsonWriter::Value(const char* name, int64_t& v) { impl_->Put(name, v); }
// Widening 0.1f directly would write 0.10000000149011612.
void JsonWriter::Value(const char* name, float& v) { impl_->Put(name, ShortestDouble(v)); }
void JsonWriter::Value(const char* name, double& v) { impl_->Put(name, v); }
void JsonWriter::Value(const char* name, std::string& v) { impl_->Put(name, v); }

bool JsonWriter::BeginRecord(const char* name) {
    impl_->Open(name, Doc::object());
    return true;
}
void JsonWriter::EndRecord() { impl_->Close(); }

bool JsonWriter::BeginList(const char* name, size_t&) {
    impl_->Open(name, Doc::array());
    return true;
}
void JsonWriter::EndList() { impl_->Close(); }

bool JsonWriter::BeginMap(const char* name, std::vector<std::string>&) {
    impl_->Open(name, Doc::object());
    return true;
}
void JsonWriter::EndMap() { impl_->Close(); }

void JsonWriter::Null(const char* name) { impl_->Put(name, nullptr); }

}  // namespace Engine
