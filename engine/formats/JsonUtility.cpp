/*
 * Parses a whole text just to test its outermost type, and joins a reader's problems with newlines
 * between them, none at the end.
 */
#include "engine/formats/JsonUtility.h"

#include "engine/formats/JsonConvert.h"

namespace Engine {

bool JsonUtility::IsJsonObject(std::string_view text) {
    auto doc = JsonConvert::ParseDoc(text, nullptr);
    return doc && doc->is_object();
}

std::string JsonUtility::JoinProblems(const JsonReader& r) {
    std::string out;
    for (auto& p : r.Problems()) {
        if (!out.empty()) out += '\n';
        out += p;
    }
    return out;
}

}  // namespace Engine
