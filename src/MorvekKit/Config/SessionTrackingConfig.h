/*
 * Switches session tracking, on by default, and sets its request period in seconds, 60 by default.
 */
#pragma once
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct SessionTrackingConfig {
    bool EnableSessionTracking = true;
    float RequestPeriodSec = 60;
    void Fields(Engine::FieldVisitor& f) {
        f("EnableSessionTracking", EnableSessionTracking);
        f("RequestPeriodSec", RequestPeriodSec);
    }
};

}  // namespace MorvekKit
