#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Balance
{

// One exchange of a request: `PurchasedAmount` units of the purchased currency of the rate
// `ExchangeRateId`.
struct ExchangeModel final
{
    int ExchangeRateId = 0;
    int PurchasedAmount = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ExchangeRateId", &ExchangeModel::ExchangeRateId),
            Field("PurchasedAmount", &ExchangeModel::PurchasedAmount),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
