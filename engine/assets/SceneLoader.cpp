/*
 * Builds scenes, templates and asset records from JSON. A document is parsed into a tree of
 * FieldNodes; Build then makes all objects and components, links parents, and only after that
 * reads component fields and template overrides, so a reference may point to an object further
 * down. Templates are loaded when a document first names them, even in the middle of another
 * build, and are cached by path. Reading is strict: unknown members and wrong kinds raise a
 * LoadError that names the source. Install connects all this to the runtime and to Resources.
 */
#include "engine/assets/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/Asset.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/Json.h"

namespace Engine {

namespace {

// Only a path without any extension gets one: "props/door" becomes "props/door.json", while
// "props/door.v2" stays, as ".v2" counts as an extension.
std::string WithJson(const std::string& path) {
    return std::filesystem::path(path).extension().empty() ? path + ".json" : path;
}

// A member that Build or ApplyCommon learns to read must be listed here too, or documents that use
// it are refused as unknown.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "static", "parent", "position",
                                           "rotation", "scale", "components", "template", "override"};

}  // namespace

struct SceneLoader::Impl {
    Runtime& rt;
    struct Template {
        // The original in the template holder, from which instances are copied.
        GameObject* root = nullptr;
        std::map<std::string, GameObject*> ids;  // template-local ids
    };
    // Keyed by the path as Load normalises it. A std::map does not move its entries, so a Template
    // pointer stays good while nested loads add more.
    std::map<std::string, Template> templates;
    std::set<std::string> loadingTemplates;  // cycle guard

    explicit Impl(Runtime& r) : rt(r) {}

    // One document built into one scene (or the template holder).
    struct Doc {
        std::string source;
        Scene* scene = nullptr;
        bool isTemplate = false;
        // The document's own ids and the "instance.inner" ones; parents, overrides and id
        // references are all looked up here.
        std::map<std::string, GameObject*> ids;
        // Remembers a component until its fields can be read. The node points into the parsed
        // tree, so the tree must outlive Build.
        struct PendingComponent {
            Component* component;
            const FieldNode* node;
            std::string where;
        };
        std::vector<PendingComponent> components;
        struct PendingOverride {
            GameObject* instance;
            std::string instanceId;
            const FieldNode* node;
        };
        std::vector<PendingOverride> overrides;
        std::vector<GameObject*> roots;
        std::vector<GameObject*> made;  // every object this document created, for undoing a failed build
    };

    // Being noreturn, it lets callers go on without a return of their own. A message reads like
    // "props/door.json: object 'knob': duplicate id".
    [[noreturn]] static void Fail(const Doc& d, const std::string& obj, const std::string& msg) {
        throw LoadError(d.source + ": object '" + obj + "': " + msg);
    }

    static std::string Str(const Doc& d, const std::string& obj, const FieldNode* n, const char* key) {
        if (!n) return {};
        n->used = true;
        if (n->kind != FieldNode::Kind::String) Fail(d, obj, std::string("'") + key + "' must be a text");
        return n->s;
    }

    // Whole numbers and fractions may be mixed, as in [1, 2.5, 0]; a missing node gives def, but a
    // list of any other length is an error.
    static Vector3 Vec(const Doc& d, const std::string& obj, const FieldNode* n, const char* key, Vector3 def) {
        if (!n) return def;
        n->used = true;
        if (n->kind != FieldNode::Kind::List || n->list.size() != 3) Fail(d, obj, std::string("'") + key + "' must be [x, y, z]");
        float v[3];
        for (int i = 0; i < 3; ++i) {
            auto& e = n->list[static_cast<size_t>(i)];
            if (e.kind == FieldNode::Kind::Int) v[i] = static_cast<float>(e.i);
            else if (e.kind == FieldNode::Kind::Float) v[i] = static_cast<float>(e.f);
            else Fail(d, obj, std::string("'") + key + "' must hold numbers");
        }
        return Vector3(v[0], v[1], v[2]);
    }

    static bool Bool(const Doc& d, const std::string& obj, const FieldNode* n, const char* key, bool def) {
        if (!n) return def;
        n->used = true;
        if (n->kind != FieldNode::Kind::Bool) Fail(d, obj, std::string("'") + key + "' must be true or false");
        return n->b;
    }

    // A member that is absent leaves the object untouched. That lets one function serve new
    // objects, template instances and override bodies, where only the differences are written.
    static void ApplyCommon(Doc& d, const std::string& id, GameObject* go, const FieldNode& o) {
        if (auto* n = o.Find("name")) go->set_name(Str(d, id, n, "name"));
        if (auto* n = o.Find("tag")) go->set_tag(Str(d, id, n, "tag"));
        if (auto* n = o.Find("layer")) {
            n->used = true;
            if (n->kind == FieldNode::Kind::Int) {
                if (n->i < 0 || n->i > 31) Fail(d, id, "'layer' must be from 0 to 31");
                go->set_layer(static_cast<int>(n->i));
            } else if (n->kind == FieldNode::Kind::String) {
                int l = Layers::NameToLayer(n->s);
                if (l < 0) Fail(d, id, "unknown layer '" + n->s + "'");
                go->set_layer(l);
            } else Fail(d, id, "'layer' must be a number or a layer name");
        }
        if (auto* n = o.Find("static")) go->set_isStatic(Bool(d, id, n, "static", false));
        Transform* t = go->transform();
        if (auto* n = o.Find("position")) t->set_localPosition(Vec(d, id, n, "position", {}));
        if (auto* n = o.Find("rotation")) t->set_localRotation(Quaternion::Euler(Vec(d, id, n, "rotation", {})));
        if (auto* n = o.Find("scale")) t->set_localScale(Vec(d, id, n, "scale", Vector3(1, 1, 1)));
        if (auto* n = o.Find("active")) go->SetActive(Bool(d, id, n, "active", true));
    }

    // Takes the first component whose type is, or derives from, the named one. With two of a kind
    // on one object, an override therefore reaches only the first.
    Component* FindComponent(GameObject* go, const std::string& typeName) {
        const TypeInfo* want = TypeRegistry::Get().Find(typeName);
        if (!want) return nullptr;
        for (auto& c : go->Components()) {
            const TypeInfo* t = c->Type();
            if (t && t->IsA(want->name)) return c.get();
        }
        return nullptr;
    }

    // The caller fills in source, scene and isTemplate first. When this throws, d.made still lists
    // the objects created up to then, which is what Load needs to remove them.
    void Build(const FieldNode& root, Doc& d) {
        if (root.kind != FieldNode::Kind::Map) throw LoadError(d.source + ": the document must be a JSON object");
        for (auto& [k, v] : root.map)
            if (k != "name" && k != "settings" && k != "objects")
                throw LoadError(d.source + ": unknown member '" + k + "'");
        const FieldNode* objects = root.Find("objects");
        if (!objects || objects->kind != FieldNode::Kind::List)
            throw LoadError(d.source + ": 'objects' must be a list");

        // Pass 1: objects, template instances and components (no fields yet).
        std::vector<std::pair<GameObject*, const FieldNode*>> created;
        int index = 0;
        for (const FieldNode& o : objects->list) {
            // The fallback id counts every object, also those with an id of their own: the third
            // one without an id is "#2". Putting an object in front of it changes that id.
            std::string id = "#" + std::to_string(index++);
            if (o.kind != FieldNode::Kind::Map) Fail(d, id, "an object must be a JSON object");
            if (auto* n = o.Find("id")) id = Str(d, id, n, "id");
            for (auto& [k, v] : o.map)
                if (!kObjectKeys.count(k)) Fail(d, id, "unknown member '" + k + "'");
            // Also catches a clash with the inner ids of an earlier instance: after an instance
            // "car" that holds "wheel", no object may call itself "car.wheel".
            if (d.ids.count(id)) Fail(d, id, "duplicate id");
            GameObject* go = nullptr;
            if (auto* tn = o.Find("template")) {
                std::string path = Str(d, id, tn, "template");
                if (o.Find("components")) Fail(d, id, "a template instance takes 'override', not 'components'");
                // May build a whole other document before it returns. That one has its own Doc, so
                // the ids and lists gathered here are not disturbed.
                Template* t = Load(path);
                if (!t) Fail(d, id, "template not found '" + path + "'");
                go = d.isTemplate ? CopyTemplateInto(*t, d) : rt.Instantiate(t->root, nullptr, false);
                d.made.push_back(go);
                // Starts from the template's own name; a "name" on the instance replaces it in
                // ApplyCommon below.
                go->set_name(t->root->name());
                // Ids inside the instance: "instance.inner".
                std::map<GameObject*, GameObject*> pairs;
                Pair(t->root, go, pairs);
                for (auto& [innerId, innerObj] : t->ids)
                    if (auto it = pairs.find(innerObj); it != pairs.end()) d.ids[id + "." + innerId] = it->second;
                if (auto* ov = o.Find("override")) {
                    ov->used = true;
                    if (ov->kind != FieldNode::Kind::Map) Fail(d, id, "'override' must be an object");
                    // Put off until all objects exist, since an override may refer to one that
                    // comes later.
                    d.overrides.push_back({go, id, ov});
                }
            } else {
                if (o.Find("override")) Fail(d, id, "'override' needs a 'template'");
                // The id serves as the name until a "name" member gives another.
                go = rt.CreateGameObject(id, d.scene);
                d.made.push_back(go);
                if (auto* cs = o.Find("components")) {
                    cs->used = true;
                    if (cs->kind != FieldNode::Kind::List) Fail(d, id, "'components' must be a list");
                    for (const FieldNode& c : cs->list) {
                        const FieldNode* type = c.Find("type");
                        if (c.kind != FieldNode::Kind::Map || !type || type->kind != FieldNode::Kind::String)
                            Fail(d, id, "a component needs a \"type\"");
                        type->used = true;
                        const TypeInfo* ti = TypeRegistry::Get().Find(type->s);
                        if (!ti || !ti->create) Fail(d, id, "unknown component type '" + type->s + "'");
                        Component* comp = go->AddComponent(ti->create());
                        d.components.push_back({comp, &c, d.source + ": object '" + id + "': component '" + type->s + "'"});
                    }
                }
            }
            d.ids[id] = go;
            ApplyCommon(d, id, go, o);
            created.push_back({go, &o});
        }

        // Parents, in document order so that siblings keep it.
        for (auto& [go, o] : created) {
            if (auto* pn = o->Find("parent")) {
                std::string pid = Str(d, go->name(), pn, "parent");
                // Inner ids count as well, so an object can hang on a part of a template instance,
                // such as "car.wheel". The parent may also come later in the document.
                auto it = d.ids.find(pid);
                if (it == d.ids.end()) Fail(d, go->name(), "dangling parent '" + pid + "'");
                go->transform()->SetParent(it->second->transform(), false);
            }
        }
        // Can only be told once the parents are set. Load insists on exactly one root for a
        // template.
        for (auto& [go, o] : created)
            if (!go->transform()->parent()) d.roots.push_back(go);

        auto resolveId = [&d](const std::string& id) -> Object* {
            auto it = d.ids.find(id);
            return it == d.ids.end() ? nullptr : it->second;
        };
        // A path in a field gives the template's own root, not a copy. The template is loaded now
        // if it was not yet; a file that does not exist gives null.
        auto resolveAsset = [this](const std::string& path) -> Object* {
            Template* t = Load(path);
            return t ? t->root : nullptr;
        };

        // Pass 2: component fields, once every object exists.
        for (auto& pc : d.components) {
            // "type" names the component's type, not one of its fields (an image has a field of
            // that name): the fields are read without it.
            FieldNode fields = *pc.node;
            std::erase_if(fields.map, [](const auto& entry) { return entry.first == "type"; });
            FieldTreeReader r(fields, pc.where);
            r.strict = true;
            r.resolveId = resolveId;
            r.resolveAsset = resolveAsset;
            if (auto* en = fields.Find("enabled")) {
                // Taken here by hand, so it is marked as read before CheckAllUsed looks for
                // leftovers.
                en->used = true;
                if (en->kind != FieldNode::Kind::Bool) throw LoadError(pc.where + ": 'enabled' must be true or false");
                if (auto* b = dynamic_cast<Behaviour*>(pc.component)) b->set_enabled(en->b);
            }
            pc.component->Fields(r);
            r.CheckAllUsed();
        }
        // Instances have no entry in d.components: their values came with the copy, and an
        // override is what changes them. Each key is "root" for the instance itself or an inner
        // id: "wheel" on the instance "car" looks up "car.wheel".
        for (auto& po : d.overrides) {
            for (auto& [target, body] : po.node->map) {
                GameObject* go = target == "root" ? po.instance : nullptr;
                if (!go) {
                    auto it = d.ids.find(po.instanceId + "." + target);
                    if (it == d.ids.end()) Fail(d, po.instanceId, "override names no object '" + target + "'");
                    go = it->second;
                }
                if (body.kind != FieldNode::Kind::Map) Fail(d, po.instanceId, "an override must be an object");
                for (auto& [key, value] : body.map) {
                    // These are left to ApplyCommon after the loop. Any other key must name a
                    // component type, so "parent" or a misspelt member ends in the error below.
                    if (key == "active" || key == "name" || key == "tag" || key == "layer" || key == "position" ||
                        key == "rotation" || key == "scale" || key == "static")
                        continue;
                    Component* comp = FindComponent(go, key);
                    std::string where = d.source + ": object '" + po.instanceId + "." + target + "': component '" + key + "'";
                    if (!comp) throw LoadError(where + ": no such component on the template");
                    FieldTreeReader r(value, where);
                    r.strict = true;
                    r.resolveId = resolveId;
                    r.resolveAsset = resolveAsset;
                    if (auto* en = value.Find("enabled")) {
                        en->used = true;
                        if (auto* b = dynamic_cast<Behaviour*>(comp)) b->set_enabled(en->b);
                    }
                    comp->Fields(r);
                    r.CheckAllUsed();
                }
                // Runs after pass 1 has applied the instance's own members, so the override wins:
                // with "name" A on the instance and B under "root", the object ends up as B.
                ApplyCommon(d, po.instanceId + "." + target, go, body);
            }
        }
    }

    // Pairs a template's objects with an instance's, by structure.
    static void Pair(GameObject* a, GameObject* b, std::map<GameObject*, GameObject*>& out) {
        out[a] = b;
        auto& ca = a->transform()->Children();
        auto& cb = b->transform()->Children();
        // Children are matched by index, which relies on the copy keeping the template's order.
        // Build calls this right after copying, before the parent pass can add children to the
        // instance.
        for (size_t i = 0; i < ca.size() && i < cb.size(); ++i) Pair(ca[i]->gameObject(), cb[i]->gameObject(), out);
    }

    // A template nested in a template: copy into the template holder.
    GameObject* CopyTemplateInto(Template& t, Doc&) {
        GameObject* copy = rt.Instantiate(t.root, nullptr, false);
        // Instantiate places copies in the build target; move it to the template holder.
        copy->transform()->SetParent(nullptr, false);
        return copy;
    }

    // Gives null only when the file does not exist; a broken template throws. "/props/door" and
    // "props/door.json" both become "props/door.json" and share one cached entry.
    Template* Load(const std::string& rawPath) {
        std::string path = WithJson(rawPath);
        while (!path.empty() && path[0] == '/') path.erase(0, 1);
        if (auto it = templates.find(path); it != templates.end()) return &it->second;
        // If a includes b and b includes a, the second request for a finds it still in the set and
        // stops the endless recursion. Finished templates were already answered from the cache
        // above.
        if (loadingTemplates.count(path)) throw LoadError(path + ": a template includes itself");
        std::string full = Resources::FullPath(path);
        if (!std::filesystem::exists(full)) return nullptr;
        // Every way out from here on has to take the path off again, or the next try would wrongly
        // report a template that includes itself.
        loadingTemplates.insert(path);
        Doc d;
        d.source = path;
        d.scene = rt.TemplateScene();
        d.isTemplate = true;
        FieldNode root;
        try {
            root = ParseJson(ReadFile(full), path);
        } catch (...) {
            loadingTemplates.erase(path);
            throw;
        }
        // Makes the template holder the build target. A nested load does the same inside this one,
        // so each BeginBuild needs its EndBuild, on failure too.
        rt.BeginBuild(rt.TemplateScene());
        // A failure undoes only this document's objects; templates it loaded on the way are
        // complete and stay cached.
        try {
            Build(root, d);
            if (d.roots.size() != 1) throw LoadError(path + ": a template needs exactly one root object");
        } catch (...) {
            // Nothing of a broken template stays in the holder; a later load reads it afresh.
            for (GameObject* go : d.made) rt.DestroyImmediate(go);
            rt.EndBuild();
            loadingTemplates.erase(path);
            throw;
        }
        rt.EndBuild();
        loadingTemplates.erase(path);
        // Cached only after a full success, so a failed path is not remembered.
        Template t;
        t.root = d.roots.front();
        t.ids = d.ids;
        return &(templates[path] = std::move(t));
    }
};

SceneLoader::SceneLoader(Runtime& rt) : impl_(std::make_unique<Impl>(rt)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
SceneLoader::~SceneLoader() = default;

// The three callbacks hold a bare this, so the loader must live as long as they can be called.
void SceneLoader::Install() {
    impl_->rt.SetSceneBuilder([this](const std::string& path, Scene& scene) { BuildScene(path, scene); });
    Resources::SetRecordReader(
        [this](const std::string& path, Asset& into, std::string& error) { return ReadRecord(path, into, error); });
    // Turns any exception into a reported load error and null. The scene builder above has no such
    // handler, so its errors go on to whoever called it.
    Resources::SetTemplateLoader([this](const std::string& path) -> GameObject* {
        try {
            return LoadTemplate(path);
        } catch (const std::exception& e) {
            impl_->rt.ReportLoadError(e.what());
            return nullptr;
        }
    });
}

FieldNode SceneLoader::ParseJson(const std::string& text, const std::string& sourceName) {
    std::string error;
    auto doc = Json::Parse(text, &error);
    if (!doc) throw LoadError(sourceName + ": malformed JSON: " + error);
    return ToFieldNode(*doc);
}

// Binary mode keeps the bytes as they are, with no line-end conversion.
std::string SceneLoader::ReadFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw LoadError(fullPath + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parses by itself instead of through ParseJson because it also needs the Json document, from
// which the settings are written back to text.
void SceneLoader::BuildSceneFromText(const std::string& text, const std::string& sourceName, Scene& scene) {
    std::string error;
    auto doc = Json::Parse(text, &error);
    if (!doc) throw LoadError(sourceName + ": malformed JSON: " + error);
    FieldNode root = ToFieldNode(*doc);
    Impl::Doc d;
    d.source = sourceName;
    d.scene = &scene;
    // Build accepts "settings" as a member but does nothing with it; this is where it is kept. It
    // is set before the objects, so it is in place while they are built.
    if (const Json* settings = doc->Find("settings")) scene.set_settingsJson(settings->Dump());
    try {
        impl_->Build(root, d);
    } catch (const LoadError&) {
        // Already names its source; the next handler would put the name in front a second time.
        throw;
    } catch (const std::exception& e) {
        // A component's own check (a bad enum text, a value its setter refuses) still names the file.
        throw LoadError(sourceName + ": " + e.what());
    }
}

void SceneLoader::BuildScene(const std::string& path, Scene& scene) {
    std::string p = WithJson(path);
    BuildSceneFromText(ReadFile(Resources::FullPath(p)), p, scene);
}

// Hands out the cached original, so a change to it shows in instances made later. Null means no
// such file; a broken template throws LoadError.
GameObject* SceneLoader::LoadTemplate(const std::string& path) {
    auto* t = impl_->Load(path);
    return t ? t->root : nullptr;
}

// Unlike scenes and templates, the path is used as it stands, with no ".json" added.
bool SceneLoader::ReadRecord(const std::string& path, Asset& into, std::string& error) {
    std::string text;
    try {
        text = ReadFile(Resources::FullPath(path));
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
    return ReadRecordFromText(text, path, into, error);
}

// No resolveId is set, as a record stands outside any scene; it can refer to templates by path.
// After false, into may already hold some of the new values, since leftover members are found only
// once the fields were read.
bool SceneLoader::ReadRecordFromText(const std::string& text, const std::string& path, Asset& into, std::string& error) {
    try {
        FieldNode root = ParseJson(text, path);
        FieldTreeReader r(root, path);
        r.strict = true;
        r.resolveAsset = [this](const std::string& p) -> Object* { return LoadTemplate(p); };
        into.Fields(r);
        r.CheckAllUsed();
        return true;
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
}

}  // namespace Engine
