#pragma once
// A small JSON document: null, bool, integer, floating number, text, array, object.
// Objects keep their members in insertion order, so payloads are written as they were built.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class FieldVisitor;

// The double nearest to the float's shortest decimal text, so 0.1f is written as 0.1.
double ShortestDouble(float v);

class Json {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using Member = std::pair<std::string, Json>;
    // Every JSON the engine reads is refused past this nesting: the trees built from it are
    // walked recursively.
    static constexpr int kMaxDepth = 256;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Json(I v) : value_(static_cast<int64_t>(v)) {}
    template <std::floating_point F>
    Json(F v) : value_(std::same_as<F, float> ? ShortestDouble(static_cast<float>(v)) : static_cast<double>(v)) {}
    Json(const char* v) : value_(std::string(v ? v : "")) {}
    Json(std::string v) : value_(std::move(v)) {}
    Json(std::string_view v) : value_(std::string(v)) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsInt() const { return kind() == Kind::Int; }
    bool IsNumber() const { return kind() == Kind::Int || kind() == Kind::Double; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    // Reads with a fallback when the value is of another kind; an integral double reads as an integer.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    // The text of a string value; the empty text for any other kind.
    const std::string& AsString() const;

    // Object access. A null value becomes an empty object first; a value of another kind is
    // replaced by an empty object. A missing key is appended with a null value.
    Json& operator[](std::string_view key);
    // The member's value, or nullptr when this is not an object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Array access. Push turns a null value into an array first; another kind is replaced.
    void Push(Json item);
    // Elements of an array / members of an object (empty for other kinds).
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    // Number of array elements or object members; 0 otherwise.
    size_t Size() const;

    // Compact text, or indented by four blanks. Invalid UTF-8 in texts is replaced, never thrown.
    std::string Dump(bool pretty = false) const;
    // Parses any JSON value; on malformed text returns nothing and sets error.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // Numbers compare by value (1 == 1.0); object members compare regardless of their order.
    friend bool operator==(const Json& a, const Json& b);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value_;
};

// Lets records hold free-form JSON (payloads of any shape). Writing works with every visitor;
// reading needs the JSON reader and reports an error to other readers.
void VisitField(FieldVisitor& f, const char* name, Json& value);

}  // namespace Engine
