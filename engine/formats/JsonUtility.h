#pragma once
// JSON for plain records (types with `void Fields(FieldVisitor&)`).
//   std::string text = JsonUtility::ToJson(settings);           // every field, declaration order
//   bool ok = JsonUtility::FromJson(text, settings, &error);    // by member name
#include <string>
#include <string_view>

#include "engine/formats/Json.h"
#include "engine/formats/JsonReader.h"
#include "engine/formats/JsonWriter.h"

namespace Engine {

class JsonUtility {
public:
    // Plain writer: every field in declaration order, an absent optional as its type's default
    // (an absent text as "").
    template <class T>
    static std::string ToJson(T& record, bool pretty = false) {
        JsonWriter w(JsonWriter::Mode::Plain);
        record.Fields(w);
        return w.Text(pretty);
    }
    template <class T>
    static std::string ToJson(const T& record, bool pretty = false) {
        T copy = record;  // Fields() is not const
        return ToJson(copy, pretty);
    }

    // General writer: fields by name, an absent optional as null, free-form Json members as they are.
    template <class T>
    static Json ToDocument(T& record) {
        JsonWriter w(JsonWriter::Mode::General);
        record.Fields(w);
        return w.Document();
    }
    template <class T>
    static Json ToDocument(const T& record) {
        T copy = record;
        return ToDocument(copy);
    }
    template <class T>
    static std::string ToGeneralJson(const T& record, bool pretty = false) {
        return ToDocument(record).Dump(pretty);
    }

    // Reads members by name into the record: unknown members are ignored, missing ones keep the
    // record's values, a member of the wrong type keeps its value. Returns false only when the
    // text is malformed or not an object; error then holds the reason. Members of the wrong type
    // are listed in error (one per line) also when true is returned. Never throws.
    template <class T>
    static bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
        if (error) error->clear();
        JsonReader r;
        if (!r.Open(text, error)) return false;
        record.Fields(r);
        if (error) *error = JoinProblems(r);
        return true;
    }

    // True when the whole text is one JSON object (blanks around it allowed).
    static bool IsJsonObject(std::string_view text);

private:
    static std::string JoinProblems(const JsonReader& r);
};

}  // namespace Engine
