#pragma once

#include "Api/Localization/ILocalization.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Advertising/BaseRewardedVideoPresenter.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// The card that offers diamonds for a video inside the reward screens: the promised reward of
// its placement while a video can be shown, the texts, and every event of its placement handed
// to the view. Main thread only.
class RewardedVideoWithCardPresenter final : public BaseRewardedVideoPresenter<IRewardedVideoWithCardView>
{
public:
    using Inject = Platform::DI::Constructor<
        IRewardedVideoWithCardView*, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider>,
        std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService>,
        std::shared_ptr<Api::Localization::ILocalization>>;

    RewardedVideoWithCardPresenter(
        IRewardedVideoWithCardView* view, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> provider,
        std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
        std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertising,
        std::shared_ptr<Api::Localization::ILocalization> localization);

    // The diamonds a video of the placement gives (id 1), when a video can be shown now; `reward`
    // is left empty otherwise.
    bool TryGetRewards(Shared::Models::Rewards::Responses::RewardModel& reward) const;
    // The translation of `key` with `param` as its one positional parameter.
    std::string GetLocalization(const std::string& key, const std::string& param) const;

protected:
    void RewardedVideoChanged(EventType type) override;

private:
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
