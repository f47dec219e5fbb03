#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/FreeGems/FreeGemsPresenter.h"
#include "Presenters/FreeGems/IFreeGemsView.h"
#include "Views/Advertising/ActiveStateNotifier.h"
#include "Views/Advertising/IncentivizedAdsButtonView.h"
#include "Views/Bank/TapJoyView.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::FreeGems
{

// The floating free-gems menu over a screen's scroll area: `gemMenuButton` expands and collapses
// its entries; the menu slides away once the screen is scrolled `scrollDistance` content units
// from the top and comes back at the very top; it is hidden while no video and no partner offer
// is available, and when every entry of `buttons` has hidden itself.
//
// The menu's start check (hidden while nothing is available) and the hiding with the last entry
// wait until the entries, which start in the same frame, have decided whether they show. The
// scroll animation ignores scroll changes while it plays and tests the position once more at
// its end. The animations hold the view by reference, so a view destroyed while one plays is not
// touched when it ends.
class FreeGemsView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::FreeGems::FreeGemsPresenter,
                                                             Presenters::FreeGems::IFreeGemsView>,
      public Presenters::FreeGems::IFreeGemsView
{
public:
    static constexpr float TopScreenPosition = 1.0f;

    Platform::Engine::Ref<Platform::Engine::GameObject> gemMenu;
    Platform::Engine::Ref<Platform::Engine::Button> gemMenuButton;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> gemMenuPositionTweener;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> gemMenuHideTweener;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> expandButtonTweens;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> collapseButtonTweens;
    float scrollDistance = 800.0f;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Advertising::IncentivizedAdsButtonView> adsButton;
    Platform::Engine::Ref<Bank::TapJoyView> tapJoyButton;
    std::vector<Platform::Engine::Ref<Advertising::ActiveStateNotifier>> buttons;

    Platform::Rx::Observable<Platform::Unit> FreeGemsEnabled() const override { return _freeGemsEnabled.AsObservable(); }
    void EnableFreeGemsButton() override;
    void MarkCanBeShown(bool marketsAvailable) override { _marketsAvailable = marketsAvailable; }

    bool Opened() const { return _opened; }
    bool Scrolled() const { return _scrolled; }
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool VideoAvailable() const;
    float Position() const;
    bool BelowThreshold() const;
    bool AtTop() const;
    bool AtRest() const;
    bool EveryEntryHidden() const;

    void BringIn();
    void ToggleMenu();
    void OnScroll();
    void CheckVisibility(bool adsButtonAvailable);
    void OnEntryStateChange();
    void HideAway();

    static Platform::Task<> StartCheck(Platform::Engine::Ref<FreeGemsView> self, Platform::CancellationToken destroyed);
    static Platform::Task<> ScrollAnimation(Platform::Engine::Ref<FreeGemsView> self, bool away);
    static Platform::Task<> AwayAnimation(Platform::Engine::Ref<FreeGemsView> self);
    static Platform::Task<> BackAnimation(Platform::Engine::Ref<FreeGemsView> self);

    Platform::Rx::Subject<Platform::Unit> _freeGemsEnabled;
    Platform::Rx::CompositeDisposable _entries;
    Platform::Rx::Disposable _menuButton;
    Platform::Rx::Disposable _scroll;
    Platform::Rx::Disposable _adState;
    bool _scrolled = false;
    bool _isPlaying = false;
    bool _opened = false;
    bool _marketsAvailable = false;
    bool _started = false;
};

} // namespace Drapo::PresentationLayer::Views::FreeGems
