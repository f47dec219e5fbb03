#pragma once

#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/Advertising/RewardedVideoWithDelayPresenter.h"
#include "Views/Advertising/BaseRewardedVideoView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Advertising
{

// A plain ad button on the pacing presenter, without countdown: `adsButton` shows only while a
// video can be asked for, and `AdStateChanged` tells whether it does. With the feature switch off
// the whole view stays inactive, so it never shows.
class IncentivizedAdsButtonView
    : public BaseRewardedVideoView<Presenters::Advertising::RewardedVideoWithDelayPresenter,
                                   Presenters::Advertising::IRewardedVideoWithDelayView>
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> adsButton;
    bool adsButtonAvailable = false;
    Platform::Rx::ReactiveProperty<bool> IsActive{true};

    void Construct(std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags);
    using InjectMethod = Platform::DI::Method<&IncentivizedAdsButtonView::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Rx::Observable<bool> AdStateChanged() const { return _adStateChanged.AsObservable(); }
    bool IsAvailable() const { return adsButtonAvailable; }

    void ChangeViewState(StateType state) override;
    void Tick(const std::string&) override {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowButton(bool shown);

    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> _featureFlags;
    Platform::Rx::Subject<bool> _adStateChanged;
    Platform::Rx::Disposable _quit;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
