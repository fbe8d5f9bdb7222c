/*
 * Sends an event envelope holding a step chain to the funnel path, under a numbered tag.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"
#include "MorvekKit/RestAPI/Events/ComplexEvent.h"

namespace MorvekKit::RestAPI {

class TrackComplexEventRequest : public TypedRequest<Events::ComplexEvent, BaseResponse> {
public:
    // Tagged "complexEvent_" + the count of earlier constructions.
    explicit TrackComplexEventRequest(Events::ComplexEvent data)
        : TypedRequest("", "/api/v1/event/funnel", "complexEvent_" + std::to_string(counter++), data, true) {}
    // Post-incremented: the first request is complexEvent_0, the next complexEvent_1.
    static inline int counter = 0;
};

}  // namespace MorvekKit::RestAPI
