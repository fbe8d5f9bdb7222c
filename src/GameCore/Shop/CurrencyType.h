#pragma once

namespace GameCore {

// What a shop lot costs.
enum class CurrencyType { Coins = 0, Premium = 1, Money = 2, SpecialOffer = 3 };

}  // namespace GameCore
