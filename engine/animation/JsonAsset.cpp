#include "engine/animation/JsonAsset.h"

#include "engine/core/Asset.h"
#include "engine/core/FieldTree.h"
#include "engine/formats/Json.h"

namespace Engine {

namespace {
FieldNode ToNode(const Json& j) {
    FieldNode n;
    switch (j.kind()) {
        case Json::Kind::Null: n.kind = FieldNode::Kind::Null; break;
        case Json::Kind::Bool: n.kind = FieldNode::Kind::Bool; n.b = j.AsBool(); break;
        case Json::Kind::Int: n.kind = FieldNode::Kind::Int; n.i = j.AsInt(); break;
        case Json::Kind::Double: n.kind = FieldNode::Kind::Float; n.f = j.AsDouble(); break;
        case Json::Kind::String: n.kind = FieldNode::Kind::String; n.s = j.AsString(); break;
        case Json::Kind::Array:
            n.kind = FieldNode::Kind::List;
            for (const Json& item : j.Items()) n.list.push_back(ToNode(item));
            break;
        case Json::Kind::Object:
            n.kind = FieldNode::Kind::Map;
            for (const auto& [k, v] : j.Members()) n.map.emplace_back(k, ToNode(v));
            break;
    }
    return n;
}
}  // namespace

bool ReadJsonAsset(std::string_view text, const std::string& source, Asset& into, std::string* error) {
    std::string parseError;
    auto doc = Json::Parse(text, &parseError);
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (!doc) return fail(source + ": malformed JSON: " + parseError);
    if (!doc->IsObject()) return fail(source + ": expected a JSON object");
    FieldNode root = ToNode(*doc);
    try {
        FieldTreeReader reader(root, source);
        reader.strict = true;
        into.Fields(reader);
        reader.CheckAllUsed();
    } catch (const LoadError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(source + ": " + e.what());
    }
    return true;
}

}  // namespace Engine
