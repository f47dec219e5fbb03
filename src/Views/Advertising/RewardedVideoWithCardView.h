#pragma once

#include "Api/Rewards/ExtraRewardFlowReactionType.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/Advertising/RewardedVideoWithCardPresenter.h"
#include "Views/Advertising/BaseRewardedVideoView.h"
#include "Views/Bank/SmallCurrencyItemView.h"
#include "Views/ViewStages/ViewStage.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Advertising
{

// The card of the reward screens that offers diamonds for a video, driven by its host dialog's
// stages: before the show it shows the placement's diamonds (when a video can be shown), after the
// show its buttons answer, before the hide or the collect they stop. It reports the player's
// choice through `ProceedReaction`: `Collect` for the ad button (the host then calls `ShowAds`),
// `Skip` for the skip button, `Completed` when the video closed, and `Skip` when the video asked
// for could not be shown, so that the host goes on. Its presenter is built on the first show.
class RewardedVideoWithCardView
    : public BaseRewardedVideoView<Presenters::Advertising::RewardedVideoWithCardPresenter,
                                   Presenters::Advertising::IRewardedVideoWithCardView>,
      public ViewStages::IViewStageListener
{
public:
    using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

    static constexpr const char* GetFreeGemsKey = "UI/GetFreeGems";

    Platform::Engine::Ref<Platform::Engine::Button> skipClickButton;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> smallCurrencyItemView;
    Platform::Engine::Ref<Platform::Engine::Label> getText;

    void Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibration);
    using InjectMethod = Platform::DI::Method<&RewardedVideoWithCardView::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Rx::Observable<ReactionType> ProceedReaction() const { return _proceedReaction.AsObservable(); }

    void AdsStateChanged(::Framework::Advertising::AdvertisingService::RewardedVideoEventType type) override;
    void Before(ViewStages::ViewStage stage) override;
    void After(ViewStages::ViewStage stage) override;

protected:
    void Start() override {}
    void OnDestroy() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnRewardedVideoCalled() override;

private:
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    Platform::Rx::Subject<ReactionType> _proceedReaction;
    Platform::Rx::Disposable _skip;
    // `Collect` was raised and the video has neither closed nor failed yet.
    bool _videoAsked = false;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
