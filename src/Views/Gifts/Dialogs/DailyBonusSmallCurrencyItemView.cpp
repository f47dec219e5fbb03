/*
 * Non-template helpers of FillDailyBonusRewards: one shows a single reward on its view, the other
 * logs how many were left out.
 */
#include "Views/Gifts/Dialogs/DailyBonusSmallCurrencyItemView.h"

#include "Views/Bank/CurrencyItem.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

void ShowDailyBonusReward(const Shared::Models::Rewards::Responses::RewardModel& reward, Bank::SmallCurrencyItemView& item)
{
    // Both optionals are dereferenced unchecked; FillDailyBonusRewards has tested them before
    // calling.
    item.Show(Bank::CurrencyItem(*reward.Currency, *reward.CurrencyAmount));
}

void WarnLeftOutDailyBonusRewards(int count, Platform::ILogger& logger)
{
    logger.LogWarning("DailyBonusDialog", std::to_string(count) +
                                              " daily bonus reward(s) without a currency or an amount were left out.");
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
