/*
 * Turns a JSON text into settings laid over the built-in defaults, all or nothing. Load reads the
 * file and hands its text to Parse, which fills a scratch copy through ParseInto and moves it to
 * the caller only when every entry has passed. The collision matrix keeps each pair in two rows,
 * so SetLayersCollide writes both and LayersCollide needs to read just one.
 */
#include "engine/physics/PhysicsSettings.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/formats/Json.h"

namespace Engine {

PhysicsSettings PhysicsSettings::Defaults() {
    PhysicsSettings s;
    // Layers not named here keep an empty text, which marks them as unnamed.
    s.layers[0] = "Default";
    s.layers[1] = "TransparentFX";
    s.layers[2] = "Ignore Raycast";
    s.layers[4] = "Water";
    s.layers[5] = "UI";
    s.layers[8] = "InteractiveObject";
    s.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    // collisionMatrix has no initialiser, so it must be filled here; with every bit set, every
    // pair collides.
    s.collisionMatrix.fill(0xFFFFFFFFu);
    return s;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collisionMatrix[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Writes one row; the two calls below keep the matrix symmetric. SetLayersCollide(8, 2, false)
    // clears bit 2 of row 8 and bit 8 of row 2.
    auto set = [collide](uint32_t& row, int bit) {
        if (collide) row |= (1u << bit);
        else row &= ~(1u << bit);
    };
    set(collisionMatrix[static_cast<size_t>(a)], b);
    set(collisionMatrix[static_cast<size_t>(b)], a);
}

namespace {

// Accepts a layer number or a name and gives -1 when neither fits. Empty texts are refused, as
// they would match the first unnamed layer.
int LayerIndex(const PhysicsSettings& s, const Json& v) {
    if (v.IsInt()) {
        int64_t i = v.AsInt();
        return (i >= 0 && i <= 31) ? static_cast<int>(i) : -1;
    }
    if (v.IsString())
        for (int i = 0; i < 32; ++i)
            if (!v.AsString().empty() && s.layers[static_cast<size_t>(i)] == v.AsString()) return i;
    return -1;
}

bool ParseInto(const Json& doc, PhysicsSettings& s, std::string& error) {
    if (!doc.IsObject()) {
        error = "the settings must be a JSON object";
        return false;
    }
    // Layer names first: the other settings may name layers.
    for (int pass = 0; pass < 2; ++pass)
    for (const auto& [key, value] : doc.Members()) {
        // Pass 0 lets only 'layers' through, pass 1 everything else: for 'gravity', false != true
        // skips pass 0 and false != false lets pass 1 run.
        if ((key == "layers") != (pass == 0)) continue;
        if (key == "layers") {
            if (!value.IsObject()) {
                error = "'layers' must be an object of layer number to name";
                return false;
            }
            for (const auto& [num, name] : value.Members()) {
                char* end = nullptr;
                long i = std::strtol(num.c_str(), &end, 10);
                // strtol gives 0 for an empty text and stops at the first foreign character, so
                // both are tested: '8x' leaves end at 'x' and is refused.
                if (num.empty() || *end != '\0' || i < 0 || i > 31) {
                    error = "layer number '" + num + "' is not in 0-31";
                    return false;
                }
                if (!name.IsString()) {
                    error = "the name of layer " + num + " must be a text";
                    return false;
                }
                s.layers[static_cast<size_t>(i)] = name.AsString();
            }
            // Runs once all names are in, so a file may swap the names of layers 4 and 5, but
            // calling layer 9 'Water' clashes with the default layer 4 unless that one is renamed
            // too.
            for (int i = 0; i < 32; ++i)
                for (int j = i + 1; j < 32; ++j)
                    if (!s.layers[static_cast<size_t>(i)].empty() &&
                        s.layers[static_cast<size_t>(i)] == s.layers[static_cast<size_t>(j)]) {
                        error = "layers " + std::to_string(i) + " and " + std::to_string(j) + " have the same name '" +
                                s.layers[static_cast<size_t>(i)] + "'";
                        return false;
                    }
        } else if (key == "tags") {
            if (!value.IsArray()) {
                error = "'tags' must be a list of texts";
                return false;
            }
            // Unlike layer names, which are merged, a tag list replaces the defaults whole.
            s.tags.clear();
            for (const auto& t : value.Items()) {
                if (!t.IsString()) {
                    error = "'tags' must be a list of texts";
                    return false;
                }
                s.tags.push_back(t.AsString());
            }
        } else if (key == "ignoredLayerCollisions") {
            if (!value.IsArray()) {
                error = "'ignoredLayerCollisions' must be a list of layer pairs";
                return false;
            }
            for (const auto& pair : value.Items()) {
                if (!pair.IsArray() || pair.Size() != 2) {
                    error = "each entry of 'ignoredLayerCollisions' must be a pair of layers";
                    return false;
                }
                int a = LayerIndex(s, pair.Items()[0]);
                int b = LayerIndex(s, pair.Items()[1]);
                if (a < 0 || b < 0) {
                    error = "unknown layer in 'ignoredLayerCollisions': " + pair.Dump();
                    return false;
                }
                // Pairs are only ever switched off here, since the defaults start with every layer
                // colliding.
                s.SetLayersCollide(a, b, false);
            }
        } else if (key == "gravity") {
            if (!value.IsArray() || value.Size() != 3) {
                error = "'gravity' must be a list of three numbers";
                return false;
            }
            float g[3];
            for (size_t i = 0; i < 3; ++i) {
                const Json& c = value.Items()[i];
                if (!c.IsNumber() || !std::isfinite(c.AsDouble())) {
                    error = "'gravity' must be a list of three numbers";
                    return false;
                }
                g[i] = static_cast<float>(c.AsDouble());
            }
            s.gravity = Vector3(g[0], g[1], g[2]);
        } else if (key == "queriesHitTriggers") {
            if (!value.IsBool()) {
                error = "'queriesHitTriggers' must be true or false";
                return false;
            }
            s.queriesHitTriggers = value.AsBool();
        } else {
            // An unknown key fails the whole text, so a misspelt setting is not passed over.
            error = "unknown setting '" + key + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

bool PhysicsSettings::Parse(std::string_view json, PhysicsSettings& out, std::string& error) {
    std::string parseError;
    auto doc = Json::Parse(json, &parseError);
    if (!doc) {
        error = "malformed JSON: " + parseError;
        return false;
    }
    // Starts from the defaults, not from what out held, so settings absent from the text return to
    // their built-in values. On failure out stays as it was.
    PhysicsSettings s = Defaults();
    if (!ParseInto(*doc, s, error)) return false;
    out = std::move(s);
    return true;
}

bool PhysicsSettings::Load(const std::string& file, PhysicsSettings& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!Parse(ss.str(), out, error)) {
        // Parse does not know the file, so its name is added here.
        error = file + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Engine
