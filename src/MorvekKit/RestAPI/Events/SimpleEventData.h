#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"
#include "engine/formats/Json.h"

namespace MorvekKit::RestAPI::Events {

struct SimpleEventData {
    std::string type;
    std::optional<std::string> description;  // null on the wire when absent
    Engine::Json data;                       // text, map or nested maps
    void Fields(Engine::FieldVisitor& f) {
        f("type", type);
        f("description", description);
        f("data", data);
    }
};

}  // namespace MorvekKit::RestAPI::Events
