/*
 * Builds the dialog model from balance changes, keeping the gains as gifts and taking both texts
 * from localization.
 */
#include "Services/Advertising/RewardDialogService.h"

namespace Drapo::ApplicationLayer::Advertising
{

RewardDialogService::RewardDialogService(std::shared_ptr<Api::Localization::ILocalization> localization)
    : _localization(std::move(localization))
{
}

Api::Rewards::GiftDialogModel
RewardDialogService::GetAdsGiftDialogModel(const Shared::Models::Events::BalanceUpdateList& balanceUpdates) const
{
    Api::Rewards::GiftDialogModel model;
    if (balanceUpdates.HasValue())
    {
        for (const auto& update : *balanceUpdates)
        {
            // From 100 to 150 gives a gift of 50; from 150 to 100 gives -50 and is skipped, as is
            // an unchanged balance.
            const int amount = update.To - update.From;
            if (amount <= 0)
                continue;
            Api::Rewards::GiftViewModel gift;
            gift.Reward.Currency = update.Currency;
            gift.Reward.CurrencyAmount = amount;
            gift.Stars = -1;
            model.Gifts.push_back(std::move(gift));
        }
    }
    // The texts are set even when there are no gifts.
    model.Header = _localization->GetLocalization(HeaderKey);
    model.Body = _localization->GetLocalization(BodyKey);
    return model;
}

} // namespace Drapo::ApplicationLayer::Advertising
