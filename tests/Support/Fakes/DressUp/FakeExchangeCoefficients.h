#pragma once

#include "Api/DressUp/IExchangeCoefficients.h"

namespace Support::Fakes
{

// One rate for every pair (`rate` units sold per unit got); the requests are empty.
class FakeExchangeCoefficients : public Drapo::ApplicationLayer::DressUpServices::IExchangeCoefficients
{
public:
    int GetExchangeCoefficient(Currency, Currency) const override { return rate; }
    Drapo::Shared::Models::Balance::ExchangeRequest ToExchange(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Balance::ExchangeRequest CoinsFromDiamonds(int) const override { return {}; }
    Platform::Text::OrderedMap<Currency, int32_t>
    GetRequiredCurrenciesFromRequest(const Drapo::Shared::Models::Balance::ExchangeRequest&) const override
    {
        return {};
    }

    int rate = 1;
};

} // namespace Support::Fakes
