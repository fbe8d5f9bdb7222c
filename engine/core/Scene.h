/*
 * Holds a scene's identity, load flag, authored settings and ordered list of roots. Outside code
 * can read them and replace the settings text, while the rest is written directly by friend
 * classes, so keeping loaded_ and roots_ correct falls to them.
 */
#pragma once
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return true; }
    // Root objects in order, inactive included.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // Scene-wide authored settings the modules read (navigation, ambient light); JSON text.
    const std::string& settingsJson() const { return settingsJson_; }
    void set_settingsJson(std::string s) { settingsJson_ = std::move(s); }

private:
    friend class Runtime;
    friend class ObjectRegistry;
    friend class SceneSet;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::string path_;
    std::string settingsJson_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    // Plain pointers: the scene does not own or free its roots.
    std::vector<GameObject*> roots_;
};

}  // namespace Engine
