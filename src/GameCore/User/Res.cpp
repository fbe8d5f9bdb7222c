/*
 * Keeps one amount and raises OnChange after each write made through its methods. The value is
 * stored before the event, so a handler that reads Value already sees the new amount.
 */
#include "GameCore/User/Res.h"

#include <algorithm>

#include "GameCore/Tools/LexiLoc.h"

namespace GameCore {

void Res::Add(double value) {
    if (value == 0) return;
    Value += value;
    OnChange.Invoke(Value, value);
}

void Res::Spend(double value) {
    if (value == 0) return;
    // The floor does not alter the reported delta: spending 8 from 5 leaves 0 and raises (0, -8).
    Value = std::max(0.0, Value - value);
    OnChange.Invoke(Value, -value);
}

void Res::Set(double value) {
    Value = value;
    // A delta of 0 marks an assignment, even when the amount itself jumped.
    OnChange.Invoke(value, 0.0);
}

void Res::SubscribeAndSet(OnChangeHandler handler) {
    OnChange.Subscribe(handler);
    handler(Value, 0.0);
}

std::string Res::Name() const {
    switch (type_) {
        case TypeEnum::COINS: return LexiLoc::Get("Common.Resources.Coins");
        case TypeEnum::HEARTS: return LexiLoc::Get("Common.Resources.Heart");
        case TypeEnum::EXP: return LexiLoc::Get("Common.Resources.Exp");
        case TypeEnum::PREMIUM: return LexiLoc::Get("Common.Resources.Dollars");
    }
    return "unknown";
}

std::string Res::TypeName(TypeEnum type) {
    switch (type) {
        case TypeEnum::COINS: return "COINS";
        case TypeEnum::HEARTS: return "HEARTS";
        case TypeEnum::EXP: return "EXP";
        case TypeEnum::PREMIUM: return "PREMIUM";
    }
    return {};
}

}  // namespace GameCore
