/*
 * Runs one showing of the daily bonus from opening to close. Show builds a presenter and hands the
 * gift list to the registered handler; ActivateStage then takes the chosen stage info and chains
 * the show animation, a stage's input, the claim and the hide animation. Before and After tie the
 * dialog's own activation and close to those animations. The flow coroutines hold a Ref to the
 * dialog instead of `this` and test it after their awaits, since it can be destroyed while they
 * are suspended.
 */
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Platform::Engine::Ref;
using ViewStages::ViewStage;
using DialogView = ::Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::IDailyGiftDialogView;

void DailyBonusDialog::Start()
{
    Base::Start();
    InitializeOnce();
}

// Start and Show both come here, in either order. The flag lets only the first call through, so
// tweens and stage listeners are not set up twice.
void DailyBonusDialog::InitializeOnce()
{
    if (_initialized)
        return;
    _initialized = true;
    if (auto* animations = dialogAnimations.Get())
        animations->InitializeAllTween();
    if (auto* stage = simpleStage.Get())
        stage->Initialize();
    if (auto* stage = boostedStage.Get())
        stage->Initialize();
    if (auto* stage = adsStage.Get())
        stage->Initialize();
}

Platform::Task<> DailyBonusDialog::Show(GiftList target)
{
    // Shown before its first frame: the animations are made ready here.
    InitializeOnce();
    // The base gets the list now because the last line moves it away. Its task is not awaited.
    Base::Show(target).Forget();
    // Opening over an earlier showing ends that presenter first, before the next one is built and
    // can register its handler.
    EndPresenter();
    if (Builder)
    {
        _presenter = Builder->Build<Presenter, DialogView>(this);
        _presenter->OnStart();
    }
    if (auto* animations = dialogAnimations.Get())
        animations->Initialize(*this);
    // Tested after OnStart, so a handler registered during it is found. With none the task is
    // complete at once and the dialog stays up.
    if (!_handler)
        return Platform::Task<>::CompletedTask();
    // A copy: the handler may go with the presenter while it runs.
    ModelHandler handler = _handler;
    return ShowAsync(handler(std::move(target)));
}

// Only cancellation is swallowed; another exception from the flow reaches whoever awaits the
// showing.
Platform::Task<> DailyBonusDialog::ShowAsync(Platform::Task<> flow)
{
    try
    {
        co_await flow;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The showing ended with the dialog's close (its presenter ended with it): the flow is over.
    }
}

// Reached directly or through After. The tweens and stages are put back so the next showing starts
// from their initial state, and the presenter is ended last.
void DailyBonusDialog::Hide()
{
    Base::Hide();
    if (auto* animations = dialogAnimations.Get())
        animations->ResetAllTween();
    if (auto* stage = simpleStage.Get())
        stage->ResetAll();
    if (auto* stage = boostedStage.Get())
        stage->ResetAll();
    if (auto* stage = adsStage.Get())
        stage->ResetAll();
    GetGameObject().SetActive(false);
    EndPresenter();
}

// The pointer is moved out before End, so a nested call finds `_presenter` null and does nothing,
// while the local keeps the presenter alive until End returns.
void DailyBonusDialog::EndPresenter()
{
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void DailyBonusDialog::OnDestroy()
{
    EndPresenter();
}

std::string DailyBonusDialog::AdsPlacement() const
{
    auto* stage = adsStage.Get();
    return stage != nullptr ? stage->Placement() : std::string();
}

// Holds one handler; a new one replaces the old. Disposing clears whichever handler is set at that
// time, so an old registration must be disposed before the next is made. The Ref makes disposing
// after the dialog's destruction harmless.
Platform::Disposable DailyBonusDialog::OnModelUpdated(ModelHandler handler)
{
    _handler = std::move(handler);
    Ref<DailyBonusDialog> self(*this);
    return Platform::Disposable::Create(
        [self]
        {
            if (auto* dialog = self.Get())
                dialog->_handler = nullptr;
        });
}

void DailyBonusDialog::Before(ViewStage stage)
{
    if (stage != ViewStage::Show)
        return;
    // The button goes off before the dialog becomes active, so it does not appear with the
    // opening.
    if (auto* button = collectButton.Get())
        button->GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

void DailyBonusDialog::After(ViewStage stage)
{
    if (stage == ViewStage::Hide)
        Hide();
}

Platform::Task<> DailyBonusDialog::AnimatedShow()
{
    auto* animations = dialogAnimations.Get();
    // Without animations no listener call would come, so the dialog is switched on here directly.
    // AnimatedHide does the same with Hide.
    if (animations == nullptr)
    {
        Before(ViewStage::Show);
        return Platform::Task<>::CompletedTask();
    }
    animations->ResetTweenBy(ViewStage::Show);
    return animations->Play(ViewStage::Show);
}

Platform::Task<> DailyBonusDialog::AnimatedHide()
{
    auto* animations = dialogAnimations.Get();
    if (animations == nullptr)
    {
        Hide();
        return Platform::Task<>::CompletedTask();
    }
    return animations->Play(ViewStage::Hide);
}

Platform::Task<> DailyBonusDialog::ActivateStage(DailyBonusStageInfo stageInfo)
{
    return ActivateAsync(Ref<DailyBonusDialog>(*this), std::move(stageInfo));
}

Platform::Task<> DailyBonusDialog::ActivateAsync(Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo)
{
    co_await self->AnimatedShow();
    if (!self)
        co_return;
    switch (stageInfo.StartStageType())
    {
    // One flow serves both types, because the boosted stage itself picks the layout with or
    // without the card.
    case DailyBonusStageType::Boosted:
    case DailyBonusStageType::BoostedWithAds:
        co_await ShowBoostedStage(self, std::move(stageInfo));
        break;
    case DailyBonusStageType::Simple:
        co_await ShowSimpleStage(self, std::move(stageInfo), true);
        break;
    case DailyBonusStageType::Ads:
    {
        // Whether it ran does not matter here: without a video nothing more happens.
        const bool ran = co_await TryShowAdsStage(self, std::move(stageInfo));
        static_cast<void>(ran);
        break;
    }
    default:
        break;
    }
}

// A dialog that is gone or has no presenter ends the calling flow by cancellation, so the steps
// after the claim do not run.
Platform::Task<> DailyBonusDialog::Claim(Ref<DailyBonusDialog> self)
{
    // Held for the claim: a close during it ends the presenter, whose claim then ends cancelled
    // while what the server paid is still applied.
    std::shared_ptr<Presenter> presenter = self ? self->_presenter : nullptr;
    if (!presenter)
        throw Platform::OperationCanceledException();
    co_await presenter->Claim();
}

Platform::Task<> DailyBonusDialog::ShowBoostedStage(Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo)
{
    Ref<DailyBonusBoostedStage> stage = self->boostedStage;
    if (!stage)
        throw Platform::InvalidOperationException("The daily bonus dialog has no boosted stage.");
    const DailyBonusInputFlow input = co_await stage->Show(stageInfo);
    co_await Claim(self);
    if (!self || !stage)
        co_return;
    // AdsViewed matches neither branch: the stage plays no closing animation and the dialog goes
    // straight to its own hide.
    if (input == DailyBonusInputFlow::Collect)
        co_await stage->Collect();
    else if (input == DailyBonusInputFlow::Skip)
        co_await stage->Skip();
    if (!self)
        co_return;
    co_await self->AnimatedHide();
}

Platform::Task<> DailyBonusDialog::ShowSimpleStage(Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo, bool showAdsAfter)
{
    Ref<DailyBonusSimpleStage> stage = self->simpleStage;
    if (!stage)
        throw Platform::InvalidOperationException("The daily bonus dialog has no simple stage.");
    // Its one choice is Collect.
    co_await stage->Show(stageInfo);
    if (!self || !stage)
        co_return;
    co_await stage->Collect();
    if (!self)
        co_return;
    if (showAdsAfter)
    {
        // When the video stage ran, it has taken over the claim and the hide, so going on here
        // would claim a second time. When it could not run, this flow claims and hides itself.
        const bool ran = co_await TryShowAdsStage(self, stageInfo);
        if (ran || !self)
            co_return;
    }
    co_await Claim(self);
    if (!self)
        co_return;
    co_await self->AnimatedHide();
}

// False means nothing was shown and the caller still has to claim. True means the stage was shown
// and the caller must stop, even if the dialog vanished meanwhile. `self` must be alive on entry.
Platform::Task<bool> DailyBonusDialog::TryShowAdsStage(Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo)
{
    if (!self->_presenter || !self->_presenter->CanShowAds())
        co_return false;
    Ref<DailyBonusAdsStage> stage = self->adsStage;
    if (!stage)
        throw Platform::InvalidOperationException("The daily bonus dialog has no video stage.");
    const DailyBonusInputFlow input = co_await stage->Show(stageInfo);
    if (!self || !stage)
        co_return true;
    if (input == DailyBonusInputFlow::Collect)
        co_await stage->Collect();
    else if (input == DailyBonusInputFlow::Skip)
        co_await stage->Hide();
    if (!self)
        co_return true;
    co_await Claim(self);
    if (!self)
        co_return true;
    co_await self->AnimatedHide();
    co_return true;
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
