/*
 * Base record for replies, whose virtual Fields visits the status under the key code.
 */
#pragma once
#include "MorvekKit/RestAPI/Data/ErrorCode.h"

namespace MorvekKit::RestAPI {

struct BaseResponse {
    ErrorCode code;
    virtual ~BaseResponse() = default;
    virtual void Fields(Engine::FieldVisitor& f) { f("code", code); }
};

}  // namespace MorvekKit::RestAPI
