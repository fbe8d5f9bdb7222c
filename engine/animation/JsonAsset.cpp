/*
 * Parses JSON text into a field tree and lets the asset read its own fields from it, turning parse
 * failures and exceptions into a false result with a message.
 */
#include "engine/animation/JsonAsset.h"

#include "engine/core/Asset.h"
#include "engine/core/FieldTree.h"
#include "engine/formats/Json.h"

namespace Engine {

bool ReadJsonAsset(std::string_view text, const std::string& source, Asset& into, std::string* error) {
    std::string parseError;
    auto doc = Json::Parse(text, &parseError);
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (!doc) return fail(source + ": malformed JSON: " + parseError);
    if (!doc->IsObject()) return fail(source + ": expected a JSON object");
    FieldNode root = ToFieldNode(*doc);
    try {
        FieldTreeReader reader(root, source);
        reader.strict = true;
        // Fields are written straight into the asset, so a later failure can leave it partly
        // changed.
        into.Fields(reader);
        // Must follow Fields, which marks what was used.
        reader.CheckAllUsed();
    } catch (const LoadError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(source + ": " + e.what());
    }
    return true;
}

}  // namespace Engine
