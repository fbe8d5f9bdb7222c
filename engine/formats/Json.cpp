#include "engine/formats/Json.h"

#include <charconv>
#include <cmath>

#include "engine/formats/FieldVisitor.h"
#include "engine/formats/JsonConvert.h"
#include "engine/formats/JsonReader.h"

namespace Engine {

// Widens a float by way of its shortest decimal text. A plain cast of 0.1f gives about
// 0.10000000149, while the text "0.1" parses to the double nearest 0.1, which prints short again.
double ShortestDouble(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
    if (ec != std::errc()) return static_cast<double>(v);
    // Starts as the plain cast, which from_chars leaves in place if it fails.
    double d = static_cast<double>(v);
    std::from_chars(buf, end, d);  // locale-independent, unlike strtod
    return d;
}

namespace JsonConvert {

namespace {
// Thrown to abandon the parse from inside the callback; returning false there would only drop the
// value and parse on. It is no std::exception, so it gets its own catch and message.
struct TooDeep {};
}  // namespace

std::optional<Doc> ParseDoc(std::string_view text, std::string* error) {
    try {
        // FromDoc recurses once per level, so this limit also bounds its stack use on parsed text.
        Doc::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t, Doc&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        };
        return Doc::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string DumpDoc(const Doc& doc, bool pretty) {
    try {
        // An indent of -1 prints on one line. The replace handler writes U+FFFD for invalid UTF-8
        // instead of throwing.
        return doc.dump(pretty ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

Doc ToDoc(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return Doc(nullptr);
        case Json::Kind::Bool: return Doc(value.AsBool());
        case Json::Kind::Int: return Doc(value.AsInt());
        case Json::Kind::Double: return Doc(value.AsDouble());
        case Json::Kind::String: return Doc(value.AsString());
        case Json::Kind::Array: {
            Doc a = Doc::array();
            for (auto& e : value.Items()) a.push_back(ToDoc(e));
            return a;
        }
        case Json::Kind::Object: {
            Doc o = Doc::object();
            // Assigns by key, so if members repeat a key the last one is kept.
            for (auto& [k, v] : value.Members()) o[k] = ToDoc(v);
            return o;
        }
    }
    return Doc(nullptr);
}

Json FromDoc(const Doc& doc) {
    switch (doc.type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded: return Json();
        case nlohmann::json::value_t::boolean: return Json(doc.get<bool>());
        case nlohmann::json::value_t::number_integer: return Json(doc.get<int64_t>());
        // The parser reports integers without a minus sign as unsigned, so a plain 5 arrives here.
        // Values up to INT64_MAX stay integers; 9223372036854775808 becomes a double.
        case nlohmann::json::value_t::number_unsigned: {
            uint64_t u = doc.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT64_MAX)) return Json(static_cast<int64_t>(u));
            return Json(static_cast<double>(u));
        }
        case nlohmann::json::value_t::number_float: return Json(doc.get<double>());
        case nlohmann::json::value_t::string: return Json(doc.get_ref<const std::string&>());
        case nlohmann::json::value_t::array: {
            Json a = Json::Array();
            for (auto& e : doc) a.Push(FromDoc(e));
            return a;
        }
        case nlohmann::json::value_t::object: {
            Json o = Json::Object();
            // Appends directly, since a document's keys are already unique and operator[] would
            // search all earlier members for each new one.
            auto& members = o.Members();
            for (auto it = doc.begin(); it != doc.end(); ++it) members.emplace_back(it.key(), FromDoc(it.value()));
            return o;
        }
        case nlohmann::json::value_t::binary: return Json();
    }
    return Json();
}

}  // namespace JsonConvert

// Members stay in a vector in the order given, so lookups are linear and the first match wins.
Json Json::Object(std::initializer_list<Member> members) {
    Json j;
    j.value_ = std::vector<Member>(members);
    return j;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json j;
    j.value_ = std::vector<Json>(items);
    return j;
}

bool Json::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

int64_t Json::AsInt(int64_t fallback) const {
    if (auto* i = std::get_if<int64_t>(&value_)) return *i;
    if (auto* d = std::get_if<double>(&value_)) {
        // The bounds are -2^63 and 2^63, the upper one excluded because it does not fit an
        // int64_t. They are tested before the cast, which is undefined out of range. 3.0 gives 3,
        // while 3.5 and NaN give the fallback.
        if (std::trunc(*d) == *d && *d >= -9.2233720368547758e18 && *d < 9.2233720368547758e18)
            return static_cast<int64_t>(*d);
    }
    return fallback;
}

double Json::AsDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    return fallback;
}

const std::string& Json::AsString() const {
    // Static because the result is a reference that must outlive the call.
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return empty;
}

// Discards a value that is not an object, and adds a missing key as null. Adding another member
// may move the storage, so do not hold the returned reference across that.
Json& Json::operator[](std::string_view key) {
    if (!IsObject()) value_ = std::vector<Member>();
    auto& members = std::get<std::vector<Member>>(value_);
    for (auto& m : members)
        if (m.first == key) return m.second;
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

const Json* Json::Find(std::string_view key) const {
    auto* members = std::get_if<std::vector<Member>>(&value_);
    if (!members) return nullptr;
    for (auto& m : *members)
        if (m.first == key) return &m.second;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // Casting const away is allowed here because this overload is called on a non-const object.
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

// Takes the item by value, so pushing a copy of one of the array's own elements works even when
// the vector reallocates.
void Json::Push(Json item) {
    if (!IsArray()) value_ = std::vector<Json>();
    std::get<std::vector<Json>>(value_).push_back(std::move(item));
}

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> empty;
    if (auto* a = std::get_if<std::vector<Json>>(&value_)) return *a;
    return empty;
}

std::vector<Json>& Json::Items() {
    if (!IsArray()) value_ = std::vector<Json>();
    return std::get<std::vector<Json>>(value_);
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> empty;
    if (auto* o = std::get_if<std::vector<Member>>(&value_)) return *o;
    return empty;
}

std::vector<Json::Member>& Json::Members() {
    if (!IsObject()) value_ = std::vector<Member>();
    return std::get<std::vector<Member>>(value_);
}

// Counts elements or members; a string gives 0, not its length.
size_t Json::Size() const {
    if (auto* a = std::get_if<std::vector<Json>>(&value_)) return a->size();
    if (auto* o = std::get_if<std::vector<Member>>(&value_)) return o->size();
    return 0;
}

std::string Json::Dump(bool pretty) const { return JsonConvert::DumpDoc(JsonConvert::ToDoc(*this), pretty); }

// The text "null" gives a Json of kind Null, and only a failed parse gives nullopt.
std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    auto doc = JsonConvert::ParseDoc(text, error);
    if (!doc) return std::nullopt;
    return JsonConvert::FromDoc(*doc);
}

bool operator==(const Json& a, const Json& b) {
    if (a.IsNumber() && b.IsNumber()) {
        // Two integers are compared exactly, since doubles cannot tell all integers above 2^53
        // apart. Mixed kinds compare as doubles, so 1 equals 1.0.
        if (a.IsInt() && b.IsInt()) return a.AsInt() == b.AsInt();
        return a.AsDouble() == b.AsDouble();
    }
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Json::Kind::Null: return true;
        case Json::Kind::Bool: return a.AsBool() == b.AsBool();
        case Json::Kind::String: return a.AsString() == b.AsString();
        case Json::Kind::Array: return a.Items() == b.Items();
        case Json::Kind::Object: {
            // Member order does not matter: with equal sizes and unique keys, finding each member
            // of a in b is enough.
            if (a.Size() != b.Size()) return false;
            for (auto& [k, v] : a.Members()) {
                const Json* other = b.Find(k);
                if (!other || !(*other == v)) return false;
            }
            return true;
        }
        default: return false;
    }
}

void VisitField(FieldVisitor& f, const char* name, Json& value) {
    if (f.IsReading()) {
        // A Json can be of whatever kind the data holds, and the visitor interface has no call
        // that reports that kind, so reading needs the concrete JsonReader.
        if (auto* reader = dynamic_cast<JsonReader*>(&f)) reader->ReadJson(name, value);
        else f.Error(name, "free-form JSON can only be read from JSON");
        return;
    }
    switch (value.kind()) {
        case Json::Kind::Null: f.Null(name); break;
        case Json::Kind::Bool: {
            // Value takes a non-const reference, so it gets a local copy and the source stays
            // unchanged.
            bool v = value.AsBool();
            f.Value(name, v);
            break;
        }
        case Json::Kind::Int: {
            int64_t v = value.AsInt();
            f.Value(name, v);
            break;
        }
        case Json::Kind::Double: {
            double v = value.AsDouble();
            f.Value(name, v);
            break;
        }
        case Json::Kind::String: {
            std::string v = value.AsString();
            f.Value(name, v);
            break;
        }
        case Json::Kind::Array: {
            size_t count = value.Size();
            // A refused list returns without EndList, which pairs only with a successful
            // BeginList.
            if (!f.BeginList(name, count)) return;
            for (auto& e : value.Items()) VisitField(f, nullptr, e);
            f.EndList();
            break;
        }
        case Json::Kind::Object: {
            // BeginMap takes the whole key list before the first value, so keys are gathered in
            // the same member order the values are then visited in.
            std::vector<std::string> keys;
            for (auto& m : value.Members()) keys.push_back(m.first);
            if (!f.BeginMap(name, keys)) return;
            for (auto& [k, v] : value.Members()) VisitField(f, k.c_str(), v);
            f.EndMap();
            break;
        }
    }
}

}  // namespace Engine
