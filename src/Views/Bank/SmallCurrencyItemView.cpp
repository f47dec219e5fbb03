/*
 * Turns a fractional currency amount into the whole number a reward card takes, then shows it on
 * that card if one is set.
 */
#include "Views/Bank/SmallCurrencyItemView.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Drapo::PresentationLayer::Views::Bank
{

int SmallCurrencyItemView::WholeAmount(double amount)
{
    // NaN goes first: it fails both range comparisons below, and converting it to int is
    // undefined.
    if (std::isnan(amount))
        return 0;
    const double whole = std::trunc(amount);
    // The bounds come before the cast, which is undefined outside int's range: 3e9 gives
    // 2147483647.
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(whole);
}

void SmallCurrencyItemView::Show(const CurrencyItem& model)
{
    Shared::Models::Rewards::Responses::RewardModel reward;
    reward.Currency = model.Currency;
    reward.CurrencyAmount = WholeAmount(model.Amount);
    if (auto* card = rewardCard.Get())
        card->Show(reward);
}

} // namespace Drapo::PresentationLayer::Views::Bank
