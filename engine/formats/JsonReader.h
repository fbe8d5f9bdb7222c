#pragma once
// Reads a JSON object into a record by member name. Unknown members are ignored, missing (or null)
// members keep the record's values, a member of the wrong type keeps its value and is reported.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/FieldVisitor.h"
#include "engine/formats/Json.h"

namespace Engine {

class JsonReader final : public FieldVisitor {
public:
    JsonReader();
    ~JsonReader() override;
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Parses the text; false (with the reason in error) when it is malformed or not an object.
    bool Open(std::string_view text, std::string* error = nullptr);
    // Members that could not be read, each as "path: reason" (e.g. "items[1].count: expected an integer, got string").
    const std::vector<std::string>& Problems() const { return problems_; }

    bool IsReading() const override { return true; }

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    bool BeginList(const char* name, size_t& count) override;
    void EndList() override;
    bool BeginMap(const char* name, std::vector<std::string>& keys) override;
    void EndMap() override;
    // In a list, an element that answers true here is consumed: the caller skips it.
    bool IsNull(const char* name) override;
    bool Has(const char* name) override;
    bool IsText(const char* name) override;
    void Error(const char* name, const std::string& message) override;

    // Free-form JSON of any shape (see VisitField for Json).
    void ReadJson(const char* name, Json& value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> problems_;
};

}  // namespace Engine
