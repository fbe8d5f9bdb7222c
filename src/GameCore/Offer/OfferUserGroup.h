#pragma once
// The country group of the special offers: rich or poor. A user is poor unless marked rich.
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class OfferUserGroup {
    friend struct ::GameCore::GameStatics;

public:
    OfferUserGroup() = delete;
    static bool IsRich() { return isRich_; }
    static void set_IsRich(bool value) { isRich_ = value; }

private:
    static inline bool isRich_ = false;
};

}  // namespace GameCore
