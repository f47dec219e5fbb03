#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Framework/Advertising/AdvertisingService/IAdvertisingService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Presenters/Advertising/IRewardedVideoViews.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// The logic shared by the rewarded-video views: showing the video of a placement (with its watch
// event), and the provider's events of the view's own placement (the finish event on a close),
// handed to `RewardedVideoChanged`. Events of other placements are ignored. Main thread only.
template <typename TView>
class BaseRewardedVideoPresenter : public ::Framework::Core::Presenters::BasePresenter<TView>
{
    static_assert(std::is_base_of_v<IBaseRewardedVideoView, TView>, "the view offers a rewarded video");

public:
    using EventType = ::Framework::Advertising::AdvertisingService::RewardedVideoEventType;

    BaseRewardedVideoPresenter(TView* view, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> provider,
                               std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                               std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertising)
        : ::Framework::Core::Presenters::BasePresenter<TView>(view), AdvertisingProvider(std::move(provider)),
          GameEventsService(std::move(gameEvents)), _advertisingService(std::move(advertising))
    {
    }

    void OnStart() override
    {
        AdvertisingProvider->RewardedVideoChanged()
            .Subscribe([this](const ApplicationLayer::Advertising::RewardedVideoChange& change) { OnVideoChanged(change); })
            .AddTo(*this);
    }
    // The provider's handler ends with the presenter's handles.
    void OnDestroy() override {}

    // The application went to the background (true) or came back (false).
    void OnPause(bool status)
    {
        _advertisingService->Pause(status);
        OnPauseInternal(status);
    }

    void ShowRewardedVideo(const AdsPlacementInfo& info)
    {
        GameEventsService->TrackWatchVideo(info.Partner(), info.AnalyticPlacement());
        AdvertisingProvider->ShowAd(info.AdsPlacement(), info.AnalyticPlacement(), info.Partner());
    }

protected:
    virtual void OnPauseInternal(bool /*status*/) {}
    // An event of the view's placement.
    virtual void RewardedVideoChanged(EventType /*type*/) {}

    const std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> AdvertisingProvider;
    const std::shared_ptr<Api::Analytics::IGameEventsService> GameEventsService;

private:
    void OnVideoChanged(const ApplicationLayer::Advertising::RewardedVideoChange& change)
    {
        const AdsPlacementInfo& info = this->View->PlacementInfo();
        if (change.AdsPlacement != info.AdsPlacement())
            return;
        if (change.Type == EventType::Closed)
            GameEventsService->TrackEndAdsVideo(info.Partner(), info.AnalyticPlacement());
        RewardedVideoChanged(change.Type);
    }

    const std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> _advertisingService;
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
