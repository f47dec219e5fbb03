#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// One currency reward as the small currency views show it.
struct CurrencyItem
{
    Shared::Models::Balance::Currency Currency = Shared::Models::Balance::Currency::Coin;
    double Amount = 0.0;

    CurrencyItem() = default;
    CurrencyItem(Shared::Models::Balance::Currency currency, double amount) : Currency(currency), Amount(amount) {}
    // From a currency reward; throws std::invalid_argument when the reward lacks its currency or
    // its amount.
    explicit CurrencyItem(const Shared::Models::Rewards::Responses::RewardModel& model);

    bool operator==(const CurrencyItem&) const = default;
};

} // namespace Drapo::PresentationLayer::Views::Bank
