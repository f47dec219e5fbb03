#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"

#include <cstddef>
#include <cstdint>

namespace Framework::Wallet
{

// Equality and hash of currencies by their one-byte value, for the wallet's map: no order, and
// nothing allocated per lookup.
struct CurrencyComparer
{
    static bool Equals(Drapo::Shared::Models::Balance::Currency x, Drapo::Shared::Models::Balance::Currency y)
    {
        return static_cast<uint8_t>(x) == static_cast<uint8_t>(y);
    }
    static int GetHashCode(Drapo::Shared::Models::Balance::Currency obj)
    {
        return static_cast<uint8_t>(obj) & 0xFF;
    }

    bool operator()(Drapo::Shared::Models::Balance::Currency x,
                    Drapo::Shared::Models::Balance::Currency y) const
    {
        return Equals(x, y);
    }
    std::size_t operator()(Drapo::Shared::Models::Balance::Currency obj) const
    {
        return static_cast<std::size_t>(GetHashCode(obj));
    }
};

} // namespace Framework::Wallet
