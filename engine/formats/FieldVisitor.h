#pragma once
// One visitor walks a record's fields for reading, writing, copying and dumping.
// A record declares its fields once: void Fields(FieldVisitor& f) { f("coins", coins); }
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class FieldVisitor;

// Declared before the concepts so that unqualified lookup finds them for std types.
template <class T>
void VisitField(FieldVisitor& f, const char* name, std::vector<T>& list);
template <class T>
void VisitField(FieldVisitor& f, const char* name, std::map<std::string, T>& map);
template <class T>
void VisitField(FieldVisitor& f, const char* name, std::optional<T>& opt);

template <class T>
concept HasFields = requires(T& t, FieldVisitor& f) { t.Fields(f); };

template <class T>
concept HasVisitField = requires(FieldVisitor& f, const char* n, T& t) { VisitField(f, n, t); };

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual bool IsReading() const = 0;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;

    // Reading: false when the member is absent (the caller then skips it and keeps its value).
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // Reading: count is set from the data. Elements are visited with name == nullptr, in order.
    virtual bool BeginList(const char* name, size_t& count) = 0;
    virtual void EndList() = 0;
    // Reading: keys are set from the data; each value is then visited under its key.
    virtual bool BeginMap(const char* name, std::vector<std::string>& keys) = 0;
    virtual void EndMap() = 0;
    // Reading: the member is present and null.
    virtual bool IsNull(const char*) { return false; }
    // Writing an absent optional.
    virtual void Null(const char*) {}
    // Reading: is the member there at all (used for optional values).
    virtual bool Has(const char*) { return true; }
    // Reading: the member is there and is text (values authored either as a list or as text).
    virtual bool IsText(const char*) { return false; }
    // Writing: an absent optional is written as its type's default value instead of Null
    // (plain record writers write every field, an absent text as "").
    virtual bool WritesAbsentAsDefault() const { return false; }

    // Reports a problem with the current member (reading); visitors may collect or throw.
    virtual void Error(const char* name, const std::string& message) { (void)name; (void)message; }

    template <class T>
    void operator()(const char* name, T& v);
};

template <class T>
void FieldVisitor::operator()(const char* name, T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        Value(name, v);
    } else if constexpr (HasVisitField<T>) {
        VisitField(*this, name, v);
    } else if constexpr (std::is_enum_v<T>) {
        int i = static_cast<int>(v);
        Value(name, i);
        v = static_cast<T>(i);
    } else if constexpr (std::is_integral_v<T>) {
        int64_t i = static_cast<int64_t>(v);
        Value(name, i);
        v = static_cast<T>(i);
    } else if constexpr (HasFields<T>) {
        if (BeginRecord(name)) {
            v.Fields(*this);
            EndRecord();
        }
    } else {
        static_assert(sizeof(T) == 0, "no field visit for this type");
    }
}

// Lists, maps and optionals.
template <class T>
void VisitField(FieldVisitor& f, const char* name, std::vector<T>& list) {
    size_t count = list.size();
    if (!f.BeginList(name, count)) return;
    if (f.IsReading()) {
        // Elements start from their defaults, not from what the list held before.
        list.clear();
        list.resize(count);
    }
    for (auto& e : list) f(nullptr, e);
    f.EndList();
}

template <class T>
void VisitField(FieldVisitor& f, const char* name, std::map<std::string, T>& map) {
    std::vector<std::string> keys;
    if (!f.IsReading())
        for (auto& [k, _] : map) keys.push_back(k);
    if (!f.BeginMap(name, keys)) return;
    if (f.IsReading()) {
        map.clear();
        for (auto& k : keys) f(k.c_str(), map[k]);
    } else {
        for (auto& [k, v] : map) f(k.c_str(), v);
    }
    f.EndMap();
}

template <class T>
void VisitField(FieldVisitor& f, const char* name, std::optional<T>& opt) {
    if (f.IsReading()) {
        if (!f.Has(name) || f.IsNull(name)) {
            opt.reset();
            return;
        }
        if (!opt) opt.emplace();
        f(name, *opt);
    } else if (opt) {
        f(name, *opt);
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            if (f.WritesAbsentAsDefault()) {
                T empty{};
                f(name, empty);
                return;
            }
        }
        f.Null(name);
    }
}

}  // namespace Engine
