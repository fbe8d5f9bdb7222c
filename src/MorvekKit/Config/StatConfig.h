/*
 * Settings for statistics; UseExternalUserId makes tracked events carry the external user id in
 * place of the stored numeric one.
 */
#pragma once
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

enum class AdvertisingIdContestMode { NONE = 0, MORVEK_KIT = 1, EXTERNAL = 2 };

struct StatConfig {
    bool EnableChildMode = false;
    bool UseExternalUserId = false;
    AdvertisingIdContestMode ADIDContestMode = AdvertisingIdContestMode::NONE;
    void Fields(Engine::FieldVisitor& f) {
        f("EnableChildMode", EnableChildMode);
        f("UseExternalUserId", UseExternalUserId);
        f("ADIDContestMode", ADIDContestMode);
    }
};

}  // namespace MorvekKit
