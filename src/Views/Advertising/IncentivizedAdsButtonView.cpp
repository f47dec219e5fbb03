/*
 * Shows an ad button only while the presenter reports that a video can be asked for. Construct
 * applies the feature switch, Start builds the presenter and binds the click, and from then on
 * ChangeViewState drives the button and both notifications.
 */
#include "Views/Advertising/IncentivizedAdsButtonView.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Advertising
{

void IncentivizedAdsButtonView::Construct(std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags)
{
    _featureFlags = std::move(featureFlags);
    // A missing service counts as the switch being off.
    if (!_featureFlags || !_featureFlags->IsEnabledIncentivizedAdsButton())
    {
        GetGameObject().SetActive(false);
        return;
    }
    // The flag starts as false, so the button stays hidden until the presenter reports Active.
    ShowButton(adsButtonAvailable);
}

void IncentivizedAdsButtonView::Start()
{
    BuildPresenter();
    Subscribe();
    _quit = Platform::Engine::Application::Quitting().Subscribe([this](const Platform::Unit&) {
        if (Presenter)
            Presenter->DisposeCancellationSource();
    });
}

void IncentivizedAdsButtonView::OnDestroy()
{
    _quit.Dispose();
    Unsubscribe();
    IsActive.Dispose();
    BaseRewardedVideoView::OnDestroy();
}

void IncentivizedAdsButtonView::ShowButton(bool shown)
{
    if (adsButton)
        adsButton->SetActive(shown);
}

void IncentivizedAdsButtonView::ChangeViewState(StateType state)
{
    // The flag and the button are updated before anyone is notified, so a handler that calls
    // IsAvailable gets the new answer. Inactive hides the button like Disable but keeps `IsActive`
    // true: the offer is only waiting.
    switch (state)
    {
    case StateType::Disable:
        adsButtonAvailable = false;
        ShowButton(false);
        IsActive.SetValue(false);
        _adStateChanged.OnNext(false);
        break;
    case StateType::Inactive:
        adsButtonAvailable = false;
        ShowButton(false);
        _adStateChanged.OnNext(false);
        IsActive.SetValue(true);
        break;
    case StateType::Active:
        adsButtonAvailable = true;
        ShowButton(true);
        _adStateChanged.OnNext(true);
        IsActive.SetValue(true);
        break;
    }
}

} // namespace Drapo::PresentationLayer::Views::Advertising
