/*
 * Answers the card's questions about its placement's reward and texts from the provider and the
 * localization service, and passes the placement's video events on to the view.
 */
#include "Presenters/Advertising/RewardedVideoWithCardPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

RewardedVideoWithCardPresenter::RewardedVideoWithCardPresenter(
    IRewardedVideoWithCardView* view, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> provider,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertising,
    std::shared_ptr<Api::Localization::ILocalization> localization)
    : BaseRewardedVideoPresenter(view, std::move(provider), std::move(gameEvents), std::move(advertising)),
      _localization(std::move(localization))
{
}

bool RewardedVideoWithCardPresenter::TryGetRewards(Shared::Models::Rewards::Responses::RewardModel& reward) const
{
    // Cleared before the availability test, so nothing the caller had in it survives a false
    // return.
    reward = {};
    if (!AdvertisingProvider->CanShowAdvertising())
        return false;
    // The amount is asked of the provider at each call, for the placement the view names at that
    // moment.
    const auto info = AdvertisingProvider->GetPlacementInfo(View->PlacementInfo().AdsPlacement());
    reward.Id = 1;
    reward.Currency = Shared::Models::Balance::Currency::Diamond;
    reward.CurrencyAmount = info.RewardAmount;
    return true;
}

std::string RewardedVideoWithCardPresenter::GetLocalization(const std::string& key, const std::string& param) const
{
    return _localization->GetLocalizationWithDefaultParams(key, {param});
}

// Called by the base class after it has dropped other placements' events and, for a close, tracked
// the end of the video.
void RewardedVideoWithCardPresenter::RewardedVideoChanged(EventType type)
{
    View->AdsStateChanged(type);
}

} // namespace Drapo::PresentationLayer::Presenters::Advertising
