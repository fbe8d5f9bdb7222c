/*
 * Keeps a fixed table of named areas and costs, filled with defaults on construction. LoadFile
 * reads the whole file and hands it to LoadText, which writes entries through Set, so loaded data
 * passes the same range and cost checks as direct calls. Lookups with a bad index or name return a
 * fallback and do not fail.
 */
#include "engine/navigation/NavAreaTable.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/formats/Json.h"

namespace Engine {

NavAreaTable::NavAreaTable() { ResetDefaults(); }

void NavAreaTable::ResetDefaults() {
    // Clears the slots first, so names and costs set earlier don't survive beside the defaults.
    entries_ = {};
    entries_[kWalkable] = {"Walkable", 1.0f};
    entries_[kNotWalkable] = {"Not Walkable", 1.0f};
    entries_[kJump] = {"Jump", 2.0f};
}

bool NavAreaTable::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot open";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    bool ok = LoadText(ss.str(), &why);
    // The reason is collected in a local string, since error may be null, and gets the path as a
    // prefix.
    if (!ok && error) *error = path + ": " + why;
    return ok;
}

bool NavAreaTable::LoadText(const std::string& jsonText, std::string* error) {
    std::string parseError;
    auto doc = Json::Parse(jsonText, &parseError);
    if (!doc) {
        if (error) *error = "malformed JSON: " + parseError;
        return false;
    }
    // The table isn't reset here: entries go over whatever it holds, and areas not listed keep
    // their name and cost.
    const Json* areas = doc->Find("areas");
    if (!areas || !areas->IsArray()) {
        if (error) *error = "expected an \"areas\" list";
        return false;
    }
    // Problems are gathered so that one bad entry neither stops the later ones nor hides their
    // errors.
    std::string problems;
    for (size_t i = 0; i < areas->Items().size(); ++i) {
        const Json& e = areas->Items()[i];
        const Json* index = e.Find("index");
        const Json* name = e.Find("name");
        const Json* cost = e.Find("cost");
        std::string where = "areas[" + std::to_string(i) + "]";
        if (!index || !index->IsInt() || !name || !name->IsString()) {
            problems += where + ": needs an integer \"index\" and a text \"name\"; ";
            continue;
        }
        // A cost that is missing or not a number counts as 1; a number below 1 is rejected by Set.
        float c = cost && cost->IsNumber() ? static_cast<float>(cost->AsDouble()) : 1.0f;
        if (!Set(static_cast<int>(index->AsInt()), name->AsString(), c))
            problems += where + ": index must be 0-" + std::to_string(kMaxAreas - 1) + " and cost at least 1; ";
    }
    if (!problems.empty()) {
        // Cuts the "; " left after the last problem.
        if (error) *error = problems.substr(0, problems.size() - 2);
        return false;
    }
    return true;
}

int NavAreaTable::Find(const std::string& name) const {
    // Unnamed slots hold an empty name, so an empty search would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    // If two areas share a name, the lower index wins.
    for (int i = 0; i < kMaxAreas; ++i)
        if (entries_[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

const std::string& NavAreaTable::Name(int area) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (area < 0 || area >= kMaxAreas) return none;
    return entries_[static_cast<size_t>(area)].name;
}

float NavAreaTable::Cost(int area) const {
    if (area < 0 || area >= kMaxAreas) return 1.0f;
    return entries_[static_cast<size_t>(area)].cost;
}

bool NavAreaTable::Set(int area, const std::string& name, float cost) {
    // The finite test is needed for NaN, which would pass the comparison with 1.
    if (area < 0 || area >= kMaxAreas || !std::isfinite(cost) || cost < 1.0f) return false;
    entries_[static_cast<size_t>(area)] = {name, cost};
    return true;
}

bool NavAreaTable::SetCost(int area, float cost) {
    if (area < 0 || area >= kMaxAreas || !std::isfinite(cost) || cost < 1.0f) return false;
    entries_[static_cast<size_t>(area)].cost = cost;
    return true;
}

}  // namespace Engine
