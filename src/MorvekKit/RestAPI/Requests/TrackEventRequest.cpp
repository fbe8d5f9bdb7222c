/*
 * Builds the body of a named event whose payload travels as JSON text inside a JSON string. The
 * map constructor renders its payload and delegates to the text one, so both share one check and
 * one layout.
 */
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"

#include <stdexcept>

namespace MorvekKit::RestAPI {

namespace {
std::string Body(const std::string& eventName, const std::string& payloadJson) {
    // Checked first, because the payload is spliced in below as raw text.
    if (!Engine::Json::Parse(payloadJson)) throw std::invalid_argument("The event payload is not JSON");
    // Dump() quotes and escapes the name: level with payload {"n":1} gives { "level" : {"n":1} }.
    std::string inner = "{ " + Engine::Json(eventName).Dump() + " : " + payloadJson + " }";
    Engine::Json body = Engine::Json::Object();
    // Stored as a string, so it goes out as escaped text and not as a nested object.
    body["event"] = inner;
    return body.Dump();
}

std::string MapText(const std::map<std::string, Engine::Json>& payload) {
    Engine::Json j = Engine::Json::Object();
    for (const auto& [k, v] : payload) j[k] = v;
    return j.Dump();
}
}  // namespace

TrackEventRequest::TrackEventRequest(const std::string& eventName, const std::string& payloadJson)
    : TypedRequest("", "/event", "event_" + std::to_string(counter++)) {
    // Runs after the base is built, so a rejected payload still uses up a counter value.
    SetJsonData(Body(eventName, payloadJson));
}

TrackEventRequest::TrackEventRequest(const std::string& eventName, const std::map<std::string, Engine::Json>& payload)
    : TrackEventRequest(eventName, MapText(payload)) {}

}  // namespace MorvekKit::RestAPI
