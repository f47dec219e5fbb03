#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"

namespace Drapo::ApplicationLayer::Extensions
{

class CurrencyExtensions
{
public:
    // The display index of a game currency: Coin 0, Diamond 1, Key 2. Any other currency throws
    // ArgumentOutOfRangeException.
    static int GetIndex(Shared::Models::Balance::Currency currency);
};

} // namespace Drapo::ApplicationLayer::Extensions
