#pragma once
// Writes a record's fields as a JSON object, in the order the record declares them.
#include <memory>
#include <string>

#include "engine/formats/FieldVisitor.h"
#include "engine/formats/Json.h"

namespace Engine {

class JsonWriter final : public FieldVisitor {
public:
    enum class Mode {
        Plain,    // every field, an absent optional as its type's default (an absent text as "")
        General,  // an absent optional as null
    };

    explicit JsonWriter(Mode mode = Mode::Plain);
    ~JsonWriter() override;
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // The object written so far.
    std::string Text(bool pretty = false) const;
    Json Document() const;

    bool IsReading() const override { return false; }
    bool WritesAbsentAsDefault() const override { return mode_ == Mode::Plain; }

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
    void Null(const char* name) override;

private:
    struct Impl;
    Mode mode_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
