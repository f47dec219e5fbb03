#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::CurrencyView
{

// How the currency bar at the top of the screen shows itself.
enum class CurrencyViewState : int32_t
{
    Full = 0,
    WithoutTickets = 1,
    Hide = 2,
    HideAnimated = 3,
    OnlyCoins = 4,
};

} // namespace Drapo::ApplicationLayer::CurrencyView
