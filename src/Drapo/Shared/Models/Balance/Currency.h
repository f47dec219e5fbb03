#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Balance
{

// The currencies, stored in one byte and sent as their number. The first three are the game's
// own; the other four are partner credits that the exchange operations turn into game currency.
// A number the client has no member for is kept as it arrived.
enum class Currency : uint8_t
{
    Diamond = 0,
    Coin = 1,
    Key = 2,
    Tapjoy = 3,
    IronSource = 4,
    ZUDA = 5,
    TapResearch = 6,
};

constexpr auto EnumMembers(Currency)
{
    using enum Currency;
    return Platform::Text::Enumeration<Currency>({
        {Diamond, "Diamond"},
        {Coin, "Coin"},
        {Key, "Key"},
        {Tapjoy, "Tapjoy"},
        {IronSource, "IronSource"},
        {ZUDA, "ZUDA"},
        {TapResearch, "TapResearch"},
    });
}

} // namespace Drapo::Shared::Models::Balance
