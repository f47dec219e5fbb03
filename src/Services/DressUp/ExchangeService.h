#pragma once

#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Platform/DI/Injection.h"

#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The exchange rates of the start-up reply (replaced at every boot, none before the first) and
// every question about exchanging. Lookups take the first rate of the pair in the server's order.
class ExchangeService final : public IExchangeCoefficients, public API::IInitializeResponseListener
{
public:
    using Interfaces = Platform::DI::Interfaces<IExchangeCoefficients, API::IInitializeResponseListener>;

    int GetExchangeCoefficient(Currency sell, Currency get) const override;
    Shared::Models::Balance::ExchangeRequest ToExchange(const CheckoutLook& checkoutLook) const override;
    Shared::Models::Balance::ExchangeRequest CoinsFromDiamonds(int neededCoins) const override;
    Platform::Text::OrderedMap<Currency, int32_t>
    GetRequiredCurrenciesFromRequest(const Shared::Models::Balance::ExchangeRequest& request) const override;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;

    // The id of the first rate of the pair; -1 when there is none.
    int GetExchangeId(Currency sell, Currency get) const;

private:
    const Shared::Models::Balance::ExchangeRateModel* FindRate(Currency sell, Currency get) const;

    std::vector<Shared::Models::Balance::ExchangeRateModel> _rateModel;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
