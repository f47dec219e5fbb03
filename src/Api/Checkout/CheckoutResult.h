#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::Checkout
{

// What paying for the current look takes.
enum class CheckoutResult : int32_t
{
    // Nothing to pay: the look can be submitted at once.
    Success = 0,
    // The wallet covers every coin, diamond and key: the spend dialog.
    HasAllCurrencies = 1,
    // The diamonds cover the diamond price and the exchange of the missing coins and keys.
    HasEnoughDiamondsToExchange = 2,
    // Diamonds are short: the diamond-pack dialog.
    NeedToPurchase = 3,
};

// The kind of checkout dialog.
enum class CheckoutType : int32_t
{
    Exchange = 0,
    Purchase = 1,
    Spend = 2,
};

} // namespace Drapo::ApplicationLayer::Checkout
