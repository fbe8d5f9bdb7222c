#pragma once
// The liveness report: an empty POST, the only request that is not mandatory.
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseResponse.h"

namespace MorvekKit::RestAPI {

struct NoData {
    void Fields(Engine::FieldVisitor&) {}
};

class AuthLiveRequest : public AuthRequestBase<NoData, BaseResponse> {
public:
    AuthLiveRequest() : AuthRequestBase("/live", "live") { isMandatory = false; }
};

}  // namespace MorvekKit::RestAPI
