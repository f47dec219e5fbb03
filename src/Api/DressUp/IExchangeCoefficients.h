#pragma once

#include "Api/DressUp/CheckoutLook.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Balance/ExchangeRequest.h"
#include "Platform/Text/OrderedMap.h"

#include <cstdint>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The server's currency exchange rates, as the start-up reply gave them, and the exchange
// requests built from them. A pair without a rate costs 1 per unit and is named by the rate id
// -1. Amounts are computed in 64 bits and handed out clamped to the 32-bit range. Main thread
// only.
class IExchangeCoefficients
{
public:
    using Currency = Shared::Models::Balance::Currency;

    virtual ~IExchangeCoefficients() = default;

    // Units of `sell` paid per unit of `get` (the first rate of that pair); 1 when there is none.
    virtual int GetExchangeCoefficient(Currency sell, Currency get) const = 0;
    // Buys the checkout's missing keys (first) and coins with diamonds; no line for what is not
    // missing.
    virtual Shared::Models::Balance::ExchangeRequest ToExchange(const CheckoutLook& checkoutLook) const = 0;
    virtual Shared::Models::Balance::ExchangeRequest CoinsFromDiamonds(int neededCoins) const = 0;
    // What the request will take of each currency, in the order the currencies first appear; a
    // line whose rate is unknown takes nothing.
    virtual Platform::Text::OrderedMap<Currency, int32_t>
    GetRequiredCurrenciesFromRequest(const Shared::Models::Balance::ExchangeRequest& request) const = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
