#pragma once
// A small tree of field values: components and records are written into it and read back
// from it. Instantiate copies through it (remapping references to the copies); the loader
// converts authored JSON into it and reads components from it.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/FieldVisitor.h"
#include "engine/formats/Json.h"

namespace Engine {

class Object;
class GameObject;
struct OpArg;

struct FieldEntry;

struct FieldNode {
    enum class Kind { Null, Bool, Int, Float, String, Ref, List, Map };
    Kind kind = Kind::Null;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    std::string s;
    Object* ref = nullptr;
    std::vector<FieldNode> list;
    std::vector<FieldEntry> map;  // members in authored order
    mutable bool used = false;  // reading: consumed by a field

    const FieldNode* Find(const std::string& key) const;
    FieldNode& Set(const std::string& key);
};

struct FieldEntry {
    FieldEntry() = default;
    FieldEntry(std::string key, FieldNode value) : first(std::move(key)), second(std::move(value)) {}
    std::string first;
    FieldNode second;
};

// The field tree of a parsed document (depth is bounded by the parser).
FieldNode ToFieldNode(const Json& json);

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A visitor that knows about engine objects (references and assets).
class ObjectFieldVisitor : public FieldVisitor {
public:
    // Writing: target is the referenced object (GameObject or component), or null.
    // Reading: adapt turns the referenced object into the field's type (null when it does not fit).
    virtual void Reference(const char* name, Object*& target, const std::function<Object*(Object*)>& adapt) = 0;
    // A constant call argument of any kind (bool, number, text or reference).
    virtual void Argument(const char* name, struct OpArg& arg) = 0;
    // Asset paths (clips, materials, records, templates) are plain texts.
};

class FieldTreeWriter final : public ObjectFieldVisitor {
public:
    explicit FieldTreeWriter(FieldNode& root);
    bool IsReading() const override { return false; }
    void Value(const char* n, bool& v) override;
    void Value(const char* n, int& v) override;
    void Value(const char* n, int64_t& v) override;
    void Value(const char* n, float& v) override;
    void Value(const char* n, double& v) override;
    void Value(const char* n, std::string& v) override;
    bool BeginRecord(const char* n) override;
    void EndRecord() override;
    bool BeginList(const char* n, size_t& count) override;
    void EndList() override;
    bool BeginMap(const char* n, std::vector<std::string>& keys) override;
    void EndMap() override;
    void Null(const char* n) override;
    void Reference(const char* n, Object*& target, const std::function<Object*(Object*)>& adapt) override;
    void Argument(const char* n, OpArg& arg) override;

private:
    FieldNode& Slot(const char* n);
    std::vector<FieldNode*> stack_;
};

class FieldTreeReader final : public ObjectFieldVisitor {
public:
    // remap: copied objects (Instantiate). resolveId: "#id" texts (loader). where: error context.
    FieldTreeReader(const FieldNode& root, std::string where);
    std::function<Object*(Object*)> remap;
    std::function<Object*(const std::string& id)> resolveId;
    // Called for texts in reference fields that are not "#id": template paths.
    std::function<Object*(const std::string& path)> resolveAsset;
    bool strict = false;  // unknown members and bad references throw LoadError

    bool IsReading() const override { return true; }
    void Value(const char* n, bool& v) override;
    void Value(const char* n, int& v) override;
    void Value(const char* n, int64_t& v) override;
    void Value(const char* n, float& v) override;
    void Value(const char* n, double& v) override;
    void Value(const char* n, std::string& v) override;
    bool BeginRecord(const char* n) override;
    void EndRecord() override;
    bool BeginList(const char* n, size_t& count) override;
    void EndList() override;
    bool BeginMap(const char* n, std::vector<std::string>& keys) override;
    void EndMap() override;
    bool IsNull(const char* n) override;
    bool Has(const char* n) override;
    bool IsText(const char* n) override;
    void Error(const char* n, const std::string& message) override;
    void Reference(const char* n, Object*& target, const std::function<Object*(Object*)>& adapt) override;
    void Argument(const char* n, OpArg& arg) override;

    // "file: object 'x': field 'a.b'" for messages about member n.
    std::string Context(const char* n) const { return where_ + ": field '" + Path(n) + "'"; }

    // Throws LoadError naming the first member of the root that no field read (strict only).
    void CheckAllUsed() const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Frame {
        const FieldNode* node;
        size_t index;  // next list element
    };
    const FieldNode* Get(const char* n);
    std::string Path(const char* n) const;
    void Fail(const char* n, const std::string& msg);
    std::vector<Frame> stack_;
    std::vector<std::string> names_;
    std::string where_;
    std::vector<std::string> errors_;
};

}  // namespace Engine
