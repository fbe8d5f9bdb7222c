#pragma once
// One resource amount with change notification.
#include <string>

#include "GameCore/Events/GameEvent.h"

namespace GameCore {

class Res {
public:
    // The four resources; the names are also the store keys of the user's amounts.
    enum class TypeEnum { COINS = 0, HEARTS = 1, EXP = 2, PREMIUM = 3 };
    // (new value, delta)
    using OnChangeHandler = Action<double, double>;

    explicit Res(TypeEnum type) : type_(type) {}
    Res(const Res&) = delete;
    Res& operator=(const Res&) = delete;

    TypeEnum Type() const { return type_; }
    // The amount; writing it directly raises nothing.
    double Value = 0;
    // Raised after every change, in subscription order.
    GameEvent<double, double> OnChange;

    // Nothing for 0; else adds and raises (new value, value).
    void Add(double value);
    // Nothing for 0; else subtracts, floored at 0, and raises (new value, -value).
    void Spend(double value);
    // Stores and always raises (value, 0).
    void Set(double value);
    // Subscribes and calls the handler at once with (Value, 0).
    void SubscribeAndSet(OnChangeHandler handler);
    void Unsubscribe(const OnChangeHandler& handler) { OnChange.UnSubscribe(handler); }

    // The localised name of the type.
    std::string Name() const;
    // "COINS", "HEARTS", "EXP", "PREMIUM"; empty for any other value.
    static std::string TypeName(TypeEnum type);

private:
    TypeEnum type_;
};

}  // namespace GameCore
