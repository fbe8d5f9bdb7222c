#pragma once
// The four resources together; forwards every member's change as OnUpdate(type, value, delta).
#include <map>
#include <memory>
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/User/Res.h"

namespace GameCore {

class ResPack {
public:
    // (type, new value, delta)
    using ResUpdatedHandler = Action<Res::TypeEnum, double, double>;

    ResPack();
    ResPack(const ResPack&) = delete;
    ResPack& operator=(const ResPack&) = delete;

    Res& Get(Res::TypeEnum type);
    const Res& Get(Res::TypeEnum type) const;
    Res& operator[](Res::TypeEnum type) { return Get(type); }

    // For each type (all four in order when empty): adds the source's amount here (raising when
    // not 0) and, unless keepInSource, zeroes the source member (raising (0, 0) always).
    void MoveFrom(ResPack& source, bool keepInSource, const std::vector<Res::TypeEnum>& types = {});
    // Every member becomes 0 and raises (0, 0).
    void ClearPack();

    GameEvent<Res::TypeEnum, double, double> OnUpdate;

    static const std::vector<Res::TypeEnum>& AllTypes();

private:
    std::map<Res::TypeEnum, std::unique_ptr<Res>> dict_;
};

}  // namespace GameCore
