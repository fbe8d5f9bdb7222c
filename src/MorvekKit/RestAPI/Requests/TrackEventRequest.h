#pragma once
// A plain event: {"event": "{ \"name\" : payload }"}. The name is escaped as a JSON string; a
// payload text that is not JSON is refused (std::invalid_argument).
#include <map>

#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"

namespace MorvekKit::RestAPI {

class TrackEventRequest : public TypedRequest<Engine::Json, BaseResponse> {
public:
    TrackEventRequest(const std::string& eventName, const std::string& payloadJson);
    TrackEventRequest(const std::string& eventName, const std::map<std::string, Engine::Json>& payload);
    static inline int counter = 0;
};

}  // namespace MorvekKit::RestAPI
