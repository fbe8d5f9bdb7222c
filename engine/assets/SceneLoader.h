#pragma once
// Builds scenes and templates from their JSON documents under the assets root.
//
// { "name": "Game", "settings": { ... },
//   "objects": [
//     { "id": "hall", "name": "Hall", "tag": "Untagged", "layer": "Default", "active": true,
//       "static": true, "parent": "house", "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//       "components": [ { "type": "Engine.BoxCollider", "enabled": true, "size": [1,2,3] } ] },
//     { "id": "door1", "template": "templates/Door.json", "parent": "hall", "position": [2,0,4],
//       "override": { "root": { "GameCore.InteractiveBaseDoor": { "lockContainer": "#hall_lock" } },
//                     "handle": { "active": false } } } ] }
//
// References are "#id" (an object of the same document; "#door1.handle" reaches inside a
// template instance); the field's type picks the object, its transform or its component.
#include <map>
#include <memory>
#include <string>

#include "engine/core/FieldTree.h"

namespace Engine {

class Runtime;
class Scene;
class GameObject;
class Asset;

class SceneLoader {
public:
    explicit SceneLoader(Runtime& rt);
    ~SceneLoader();

    // Installs itself as the runtime's scene builder and as the record and template reader.
    void Install();

    // Fills scene from a document path under the assets root; throws LoadError.
    void BuildScene(const std::string& path, Scene& scene);
    // Fills scene from JSON text (tests); sourceName names it in errors.
    void BuildSceneFromText(const std::string& text, const std::string& sourceName, Scene& scene);
    // A template root, built once per runtime; throws LoadError.
    GameObject* LoadTemplate(const std::string& path);
    // Reads a record's fields from a JSON document; false with error on failure.
    bool ReadRecord(const std::string& path, Asset& into, std::string& error);
    // The same from JSON text; sourceName names it in errors.
    bool ReadRecordFromText(const std::string& text, const std::string& sourceName, Asset& into, std::string& error);

    // Converts JSON text to a field tree; throws LoadError naming sourceName.
    static FieldNode ParseJson(const std::string& text, const std::string& sourceName);
    static std::string ReadFile(const std::string& fullPath);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
