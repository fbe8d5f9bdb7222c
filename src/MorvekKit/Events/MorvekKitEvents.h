#pragma once
// The newer kit's static front for events: adds the user and source descriptions to an event and
// hands it to the kit's request queue. Every sending operation raises NotInitializedError before Init.
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/formats/Json.h"

namespace MorvekKit::Events {

class NotInitializedError : public std::runtime_error {
public:
    NotInitializedError();
};

class MorvekKitEvents {
public:
    MorvekKitEvents() = delete;

    static bool IsInitialized();

    // data is written as nested JSON objects; no description is null on the wire.
    static void TrackSimpleEvent(const std::string& event, const Engine::Json& data,
                                 const std::optional<std::string>& eventDescription = std::nullopt);
};

}  // namespace MorvekKit::Events
