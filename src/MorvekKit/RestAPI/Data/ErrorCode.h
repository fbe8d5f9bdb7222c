#pragma once
// The backend's own status of a reply (its "code" member), apart from the HTTP status line.
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct ErrorCode {
    std::string message;
    int status = 0;
    void Fields(Engine::FieldVisitor& f) {
        f("message", message);
        f("status", status);
    }
};

}  // namespace MorvekKit::RestAPI
