#pragma once
// The product-analytics service: events with a nested map of parameters, sent on Flush.
#include <functional>
#include <string>

#include "engine/formats/Json.h"

namespace Engine {

class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    // parameters: an object whose values may be nested objects, texts, numbers or bools.
    virtual void ReportEvent(const std::string& name, const Json& parameters) = 0;
    // Sends the buffered events; done (optional) tells whether they went out.
    virtual void Flush(std::function<void(bool sent)> done = {}) = 0;
};

}  // namespace Engine
