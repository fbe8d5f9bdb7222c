/*
 * Builds one Res per type in the constructor and relays their events through OnUpdate. Transfers
 * and clearing go through each member's Add and Set, so listeners of the member and of the pack
 * both hear of them.
 */
#include "GameCore/User/ResPack.h"

#include <stdexcept>

namespace GameCore {

const std::vector<Res::TypeEnum>& ResPack::AllTypes() {
    static const std::vector<Res::TypeEnum> all = {Res::TypeEnum::COINS, Res::TypeEnum::HEARTS, Res::TypeEnum::EXP,
                                                   Res::TypeEnum::PREMIUM};
    return all;
}

ResPack::ResPack() {
    for (Res::TypeEnum type : AllTypes()) {
        // Res cannot be copied, so the map holds it by pointer.
        auto res = std::make_unique<Res>(type);
        // The pack owns its members, so the forwarding closure never outlives it.
        res->SubscribeAndSet(Res::OnChangeHandler([this, type](double value, double delta) {
            OnUpdate.Invoke(type, value, delta);
        }));
        dict_.emplace(type, std::move(res));
    }
}

Res& ResPack::Get(Res::TypeEnum type) {
    auto it = dict_.find(type);
    // The constructor fills in all four types, so only a value outside the enum gets here.
    if (it == dict_.end()) throw std::out_of_range("Res.TypeEnum");
    return *it->second;
}

const Res& ResPack::Get(Res::TypeEnum type) const {
    auto it = dict_.find(type);
    if (it == dict_.end()) throw std::out_of_range("Res.TypeEnum");
    return *it->second;
}

void ResPack::MoveFrom(ResPack& source, bool keepInSource, const std::vector<Res::TypeEnum>& types) {
    const auto& list = types.empty() ? AllTypes() : types;
    for (Res::TypeEnum type : list) {
        Res& from = source.Get(type);
        // Copied before the source is zeroed. Moving 4 onto 10 raises (14, 4) here and then (0, 0)
        // on the source.
        double delta = from.Value;
        if (delta != 0) Get(type).Add(delta);
        if (!keepInSource) from.Set(0);
    }
}

void ResPack::ClearPack() {
    for (Res::TypeEnum type : AllTypes()) Get(type).Set(0);
}

}  // namespace GameCore
