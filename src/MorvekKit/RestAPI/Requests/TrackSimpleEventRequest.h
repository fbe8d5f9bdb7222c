/*
 * Sends one SimpleEvent to the event sink path, under a tag numbered from simpleEvent_0 upwards.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"
#include "MorvekKit/RestAPI/Events/SimpleEvent.h"

namespace MorvekKit::RestAPI {

class TrackSimpleEventRequest : public TypedRequest<Events::SimpleEvent, BaseResponse> {
public:
    // Tagged "simpleEvent_" + the count of earlier constructions.
    explicit TrackSimpleEventRequest(Events::SimpleEvent data)
        : TypedRequest("", "/api/v1/event/sink", "simpleEvent_" + std::to_string(counter++), data, true) {}
    // Shared by the whole process and not atomic, so construct these requests on one thread.
    static inline int counter = 0;
};

}  // namespace MorvekKit::RestAPI
