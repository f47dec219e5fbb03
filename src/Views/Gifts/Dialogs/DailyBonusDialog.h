#pragma once

#include "Api/DailyBonus/IDailyBonusService.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Bank/DailyGift/DailyGiftDialogPresenter.h"
#include "Presenters/Bank/DailyGift/IDailyGiftDialogView.h"
#include "Views/Gifts/Dialogs/DailyBonusStages.h"
#include "Views/ViewStages/ViewStageAnimations.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The daily bonus dialog, opened by the daily gift button with the gift list. Every showing builds
// a presenter of its own, which picks the rewards and the start stage; the dialog plays its show,
// runs the stage's flow, has the presenter claim (the boosted flow before the stage's closing
// animation, the video flow after it), plays its hide and closes, ending the presenter. The
// showing's task ends when the flow has ended (also when the dialog was closed before);
// a failing flow ends it with the failure and leaves the dialog as it stood. The back key closes
// it at once: the stage's choice is then never made and that showing claims nothing. Main thread
// only.
class DailyBonusDialog final
    : public ::Framework::Dialogs::BaseTargetDialog<Api::DailyBonus::IDailyBonusService::GiftList>,
      public ::Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::IDailyGiftDialogView,
      public ViewStages::IViewStageListener
{
    using Base = ::Framework::Dialogs::BaseTargetDialog<Api::DailyBonus::IDailyBonusService::GiftList>;

public:
    using GiftList = Api::DailyBonus::IDailyBonusService::GiftList;
    using Presenter = ::Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::DailyGiftDialogPresenter;

    Platform::Engine::Ref<Platform::Engine::Button> collectButton;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> dialogAnimations;
    Platform::Engine::Ref<DailyBonusSimpleStage> simpleStage;
    Platform::Engine::Ref<DailyBonusBoostedStage> boostedStage;
    Platform::Engine::Ref<DailyBonusAdsStage> adsStage;

    Platform::Task<> Show(GiftList target) override;
    void Hide() override;

    std::string AdsPlacement() const override;
    Platform::Disposable OnModelUpdated(ModelHandler handler) override;
    Platform::Task<> ActivateStage(DailyBonusStageInfo stageInfo) override;

    void Before(ViewStages::ViewStage stage) override;
    void After(ViewStages::ViewStage stage) override;

    // The current showing's presenter; null between showings.
    Presenter* CurrentPresenter() const { return _presenter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeOnce();
    void EndPresenter();
    Platform::Task<> AnimatedShow();
    Platform::Task<> AnimatedHide();
    static Platform::Task<> ShowAsync(Platform::Task<> flow);
    static Platform::Task<> ActivateAsync(Platform::Engine::Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo);
    static Platform::Task<> ShowBoostedStage(Platform::Engine::Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo);
    static Platform::Task<> ShowSimpleStage(Platform::Engine::Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo, bool showAdsAfter);
    static Platform::Task<bool> TryShowAdsStage(Platform::Engine::Ref<DailyBonusDialog> self, DailyBonusStageInfo stageInfo);
    static Platform::Task<> Claim(Platform::Engine::Ref<DailyBonusDialog> self);

    ModelHandler _handler;
    std::shared_ptr<Presenter> _presenter;
    bool _initialized = false;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
