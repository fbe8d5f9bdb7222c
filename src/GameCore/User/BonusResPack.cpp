/*
 * The static calls share one pack inside the singleton: amounts gather there until ApplyBonus
 * moves them out or Dispose zeroes them.
 */
#include "GameCore/User/BonusResPack.h"

namespace GameCore {

BonusResPack& BonusResPack::Inst() {
    if (!inst_) inst_.reset(new BonusResPack());  // the constructor is private
    return *inst_;
}

void BonusResPack::AddRes(ResPack& pack) { Inst().bonusPack.MoveFrom(pack, false); }

void BonusResPack::AddResToPack(const Res& res) { Inst().bonusPack.Get(res.Type()).Add(res.Value); }

double BonusResPack::GetRes(Res::TypeEnum type) { return Inst().bonusPack.Get(type).Value; }

// The false empties the bonus pack, so a second call pays nothing more.
void BonusResPack::ApplyBonus(ResPack& pack) { pack.MoveFrom(Inst().bonusPack, false); }

void BonusResPack::Dispose() { Inst().bonusPack.ClearPack(); }

}  // namespace GameCore
