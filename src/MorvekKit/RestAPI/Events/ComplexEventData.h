/*
 * Body of a complex event: a type, an optional description and the head of a step chain that is
 * written as nested JSON.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "MorvekKit/RestAPI/Events/ComplexEventStep.h"
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI::Events {

struct ComplexEventData {
    std::string type;
    std::optional<std::string> description;  // set only when non-empty
    std::shared_ptr<ComplexEventStep> elem;
    void Fields(Engine::FieldVisitor& f) {
        f("type", type);
        f("description", description);
        // Steps are polymorphic, so ToJson() renders them; a null elem passes a
        // default-constructed Json.
        Engine::Json e = elem ? elem->ToJson() : Engine::Json();
        f("elem", e);
    }
};

}  // namespace MorvekKit::RestAPI::Events
