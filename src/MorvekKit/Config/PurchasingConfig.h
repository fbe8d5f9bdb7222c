/*
 * Two purchasing switches, both off by default and authored under their member names.
 */
#pragma once
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct PurchasingConfig {
    bool EnablePurchasing = false;
    bool EnableYoomoney = false;
    void Fields(Engine::FieldVisitor& f) {
        f("EnablePurchasing", EnablePurchasing);
        f("EnableYoomoney", EnableYoomoney);
    }
};

}  // namespace MorvekKit
