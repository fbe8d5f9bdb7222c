#pragma once
// Resources earned for the coming match, paid into the match's pack when it ends.
#include <memory>

#include "GameCore/Statics/GameStatics.h"
#include "GameCore/User/ResPack.h"

namespace GameCore {

class BonusResPack {
    friend struct ::GameCore::GameStatics;

public:
    // The singleton, made on first use.
    static BonusResPack& Inst();

    // Moves the pack into the bonus pack and zeroes it.
    static void AddRes(ResPack& pack);
    // Adds res's amount to the bonus member of its type (nothing for 0).
    static void AddResToPack(const Res& res);
    static double GetRes(Res::TypeEnum type);
    // Moves the whole bonus pack into the given pack and empties the bonus pack.
    static void ApplyBonus(ResPack& pack);
    static void Dispose();

    ResPack bonusPack;

private:
    BonusResPack() = default;

    static inline std::unique_ptr<BonusResPack> inst_;
};

}  // namespace GameCore
