/*
 * Turns a reward into a currency and amount pair, refusing one that lacks either.
 */
#include "Views/Bank/CurrencyItem.h"

#include <stdexcept>
#include <string>

namespace Drapo::PresentationLayer::Views::Bank
{

CurrencyItem::CurrencyItem(const Shared::Models::Rewards::Responses::RewardModel& model)
{
    // Only presence is tested, so an amount of 0 passes; both must hold before the dereferences
    // below.
    if (!model.Currency || !model.CurrencyAmount)
        throw std::invalid_argument("A currency item needs a reward with both a currency and an amount (reward " +
                                    std::to_string(model.Id) + ").");
    Currency = *model.Currency;
    Amount = *model.CurrencyAmount;
}

} // namespace Drapo::PresentationLayer::Views::Bank
