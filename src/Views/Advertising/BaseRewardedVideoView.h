#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/Advertising/AdsPlacementInfo.h"
#include "Presenters/Advertising/IRewardedVideoViews.h"

namespace Drapo::PresentationLayer::Views::Advertising
{

// The base of the views that offer a rewarded video: the ad button (bound by `Subscribe`, whose
// click asks for the video of `placementInfo`), and the application's pauses and returns handed
// to the presenter while it exists. `BuildPresenter` builds and starts the presenter; the views
// decide when. `TView` is the view's contract, `TPresenter` a presenter of it with
// `ShowRewardedVideo` and `OnPause`.
template <typename TPresenter, typename TView>
class BaseRewardedVideoView : public ::Framework::Core::Views::BaseViewWithPresenter<TPresenter, TView>, public TView
{
    using Base = ::Framework::Core::Views::BaseViewWithPresenter<TPresenter, TView>;

public:
    using StateType = Presenters::Advertising::RewardedVideoStateType;

    Platform::Engine::Ref<Platform::Engine::Button> rewardedVideoButton;
    Presenters::Advertising::AdsPlacementInfo placementInfo;

    const Presenters::Advertising::AdsPlacementInfo& PlacementInfo() const override { return placementInfo; }
    void ChangeViewState(StateType) override {}

    // Asks the presenter for the video of the placement (nothing before the presenter exists).
    void ShowAds()
    {
        if (this->Presenter)
            this->Presenter->ShowRewardedVideo(placementInfo);
    }

protected:
    void Start() override { BuildPresenter(); }
    void OnDestroy() override
    {
        Unsubscribe();
        _pause.Dispose();
        Base::OnDestroy();
    }

    virtual void OnApplicationPause(bool status)
    {
        if (this->Presenter)
            this->Presenter->OnPause(status);
    }
    virtual void Subscribe()
    {
        _click.Dispose();
        if (rewardedVideoButton)
            _click = rewardedVideoButton->OnClick().AddListener([this] { OnRewardedVideoCalled(); });
    }
    virtual void Unsubscribe() { _click.Dispose(); }
    virtual void OnRewardedVideoCalled() { ShowAds(); }

    void BuildPresenter()
    {
        Base::Start();
        _pause.Dispose();
        _pause = Platform::Engine::Application::PauseChanged().Subscribe([this](const bool& status) {
            OnApplicationPause(status);
        });
    }

private:
    Platform::Rx::Disposable _click;
    Platform::Rx::Disposable _pause;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
