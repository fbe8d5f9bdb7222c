/*
 * Reply to the install request: the base reply's members come first, then the numeric id.
 */
#pragma once
#include "MorvekKit/RestAPI/Data/BaseResponse.h"

namespace MorvekKit::RestAPI {

struct StatsInstallResponse : BaseResponse {
    int userId = 0;  // the install id
    void Fields(Engine::FieldVisitor& f) override {
        BaseResponse::Fields(f);
        f("userId", userId);
    }
};

}  // namespace MorvekKit::RestAPI
