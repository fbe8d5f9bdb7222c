/*
 * Reads the mesh build settings from the "navigation" object in a scene's JSON text. It starts
 * from the struct's defaults and overwrites a field only when the JSON holds a number in that
 * field's range. One bad value costs only itself, while text that does not parse leaves all the
 * defaults in place.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cmath>

#include "engine/formats/Json.h"

namespace Engine {

namespace {

// One setting and its accepted range. The pointer to member lets a single loop check and store the
// fields; minExclusive refuses min itself, so agentHeight 0 is refused while agentRadius 0 is
// accepted.
struct Rule {
    const char* name;
    float NavMeshBuildSettings::*field;
    float min;
    float max;
    bool minExclusive;
};

const Rule kRules[] = {
    {"agentRadius", &NavMeshBuildSettings::agentRadius, 0.0f, 50.0f, false},
    {"agentHeight", &NavMeshBuildSettings::agentHeight, 0.0f, 50.0f, true},
    {"agentClimb", &NavMeshBuildSettings::agentClimb, 0.0f, 50.0f, false},
    {"agentSlope", &NavMeshBuildSettings::agentSlope, 0.0f, 89.9f, false},
    {"cellSize", &NavMeshBuildSettings::cellSize, 0.005f, 10.0f, false},
    {"cellHeight", &NavMeshBuildSettings::cellHeight, 0.005f, 10.0f, false},
};

}  // namespace

NavMeshBuildSettings NavMeshBuildSettings::FromSceneJson(const std::string& settingsJson,
                                                         std::vector<std::string>* problems) {
    NavMeshBuildSettings s;
    auto report = [&](std::string m) {
        if (problems) problems->push_back(std::move(m));
    };
    bool blank = settingsJson.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) return s;
    std::string error;
    auto doc = Json::Parse(settingsJson, &error);
    if (!doc) {
        report("scene settings: malformed JSON: " + error);
        return s;
    }
    const Json* nav = doc->Find("navigation");
    if (!nav) return s;
    if (!nav->IsObject()) {
        report("scene settings: \"navigation\" must be an object");
        return s;
    }
    for (const Rule& r : kRules) {
        const Json* v = nav->Find(r.name);
        if (!v || v->IsNull()) continue;
        std::string where = std::string("scene settings: navigation.") + r.name;
        if (!v->IsNumber()) {
            report(where + " must be a number");
            continue;
        }
        // Converted before the test, so the value checked is the value stored: 89.9 in the JSON
        // becomes the same float as the limit and passes. NaN needs the isfinite check because it
        // compares false with both limits.
        float f = static_cast<float>(v->AsDouble());
        bool low = r.minExclusive ? f <= r.min : f < r.min;
        if (!std::isfinite(f) || low || f > r.max) {
            report(where + " out of range, keeping " + std::to_string(s.*r.field));
            continue;
        }
        s.*r.field = f;
    }
    return s;
}

}  // namespace Engine
