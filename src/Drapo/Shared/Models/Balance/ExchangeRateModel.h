#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Balance
{

// One exchange rate: buying n units of the purchased currency costs n times `Ratio` units of
// the sellable one.
struct ExchangeRateModel final
{
    int Id = 0;
    Currency SellableCurrency = Currency::Diamond;
    Currency PurchasedCurrency = Currency::Diamond;
    int Ratio = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &ExchangeRateModel::Id),
            Field("SellableCurrency", &ExchangeRateModel::SellableCurrency),
            Field("PurchasedCurrency", &ExchangeRateModel::PurchasedCurrency),
            Field("Ratio", &ExchangeRateModel::Ratio),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
