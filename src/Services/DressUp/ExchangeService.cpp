/*
 * Answers questions about exchanging currencies from the rate table that `Initialize` stores.
 * Building a request turns a currency pair into a rate id, and pricing a request goes back from
 * the id to the rate.
 */
#include "Services/DressUp/ExchangeService.h"

#include <algorithm>
#include <limits>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Shared::Models::Balance::ExchangeModel;
using Shared::Models::Balance::ExchangeRequest;

namespace
{

// Limits a sum to the 32-bit range: 3,000,000,000 becomes 2,147,483,647, where a bare cast would
// give -1,294,967,296.
int32_t Clamp(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

// The pointer leads into `_rateModel` and is good until the next `Initialize`, so use it at once
// and do not store it.
const Shared::Models::Balance::ExchangeRateModel* ExchangeService::FindRate(Currency sell, Currency get) const
{
    const auto found = std::ranges::find_if(
        _rateModel, [&](const auto& rate) { return rate.SellableCurrency == sell && rate.PurchasedCurrency == get; });
    return found == _rateModel.end() ? nullptr : &*found;
}

// A missing pair gives 1, which looks the same as a real ratio of 1; `GetExchangeId` tells the two
// apart.
int ExchangeService::GetExchangeCoefficient(Currency sell, Currency get) const
{
    const auto* rate = FindRate(sell, get);
    return rate == nullptr ? 1 : rate->Ratio;
}

int ExchangeService::GetExchangeId(Currency sell, Currency get) const
{
    const auto* rate = FindRate(sell, get);
    return rate == nullptr ? -1 : rate->Id;
}

// Tickets are bought as keys and come before coins. Three tickets and no coins give one line;
// nothing needed gives an empty request.
ExchangeRequest ExchangeService::ToExchange(const CheckoutLook& checkoutLook) const
{
    std::vector<ExchangeModel> lines;
    if (checkoutLook.TicketsNeeded > 0)
        lines.push_back({GetExchangeId(Currency::Diamond, Currency::Key), checkoutLook.TicketsNeeded});
    if (checkoutLook.CoinsNeeded > 0)
        lines.push_back({GetExchangeId(Currency::Diamond, Currency::Coin), checkoutLook.CoinsNeeded});
    ExchangeRequest request;
    request.ExchangeModels = std::move(lines);
    return request;
}

ExchangeRequest ExchangeService::CoinsFromDiamonds(int neededCoins) const
{
    ExchangeRequest request;
    request.ExchangeModels = std::vector<ExchangeModel>{{GetExchangeId(Currency::Diamond, Currency::Coin), neededCoins}};
    return request;
}

// With a ratio of 10 for keys and 2 for coins, both sold for diamonds, 3 keys and 50 coins need 30
// + 100 = 130 diamonds.
Platform::Text::OrderedMap<IExchangeCoefficients::Currency, int32_t>
ExchangeService::GetRequiredCurrenciesFromRequest(const ExchangeRequest& request) const
{
    // Summed in 64 bits per currency, clamped once at the end, so that a large line cannot wrap
    // round into an amount the wallet would seem able to pay.
    Platform::Text::OrderedMap<Currency, int64_t> sums;
    for (const auto& line : request.ExchangeModels.Get())
    {
        const auto rate = std::ranges::find_if(_rateModel, [&](const auto& r) { return r.Id == line.ExchangeRateId; });
        // A line whose id is not in the table adds nothing to the sums.
        if (rate == _rateModel.end())
            continue;
        const int64_t amount = static_cast<int64_t>(line.PurchasedAmount) *
                               GetExchangeCoefficient(rate->SellableCurrency, rate->PurchasedCurrency);
        sums[rate->SellableCurrency] += amount;
    }
    Platform::Text::OrderedMap<Currency, int32_t> result;
    for (const auto& [currency, amount] : sums)
        result.Add(currency, Clamp(amount));
    return result;
}

void ExchangeService::Initialize(const Shared::Models::Users::Responses::InitializationResponse& response)
{
    // Replaces the whole table, so no rate of an earlier reply lives on.
    _rateModel = response.ExchangeRates.Get();
}

} // namespace Drapo::ApplicationLayer::DressUpServices
