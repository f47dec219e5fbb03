#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/ChallengeResult/ChallengeGiftDialogPresenter.h"
#include "Presenters/ChallengeResult/IChallengeGiftDialog.h"
#include "Services/ChallengeScreen/ChallengeReward/ChallengeRewardDialogModel.h"
#include "Views/Gifts/Dialogs/ChallengeGiftDialogAnimation.h"
#include "Views/Gifts/Dialogs/ChallengeGiftsGridView.h"
#include "Views/Gifts/Dialogs/IChallengeResultDialog.h"
#include "Views/Gifts/Dialogs/OneTapCollect.h"

#include <cstdint>
#include <memory>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The shared part of the gift dialogs of a challenge's results. Each showing builds and starts
// its own claim presenter (ended by `HideAsync`), fills the grid, plays the opening and, once the
// gifts are in, makes Collect answer one tap: the tap raises `ClaimClick`, and the presenter plays
// the collection and hides the dialog (its close wait completes first, then the hide plays and
// the dialog deactivates). The back key does not close it: Collect is its way out. Main thread
// only.
class ChallengeGiftDialog
    : public Framework::Dialogs::BaseTargetDialog<ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel>,
      public IChallengeResultDialog,
      public ::Drapo::PresentationLayer::Views::ChallengeResult::IChallengeGiftDialog
{
    using Base = Framework::Dialogs::BaseTargetDialog<ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel>;

public:
    using Model = ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel;
    static constexpr const char* LogTag = "ChallengeGiftDialog";

    Platform::Engine::Ref<Platform::Engine::Button> collectButton;
    Platform::Engine::Ref<ChallengeGiftDialogAnimation> animationGroup;
    Platform::Engine::Ref<ChallengeGiftsGridView> giftsView;

    void Construct(std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ChallengeGiftDialog::Construct, Framework::Dialogs::BaseDialog>;

    // Keeps the model, starts the showing's presenter and marks the dialog showing; the concrete
    // dialogs then fill, activate and animate it.
    Platform::Task<> Show(Model model) override;
    Platform::Task<> WaitForClosed() override { return BaseDialog::WaitForClosed(); }

    Platform::Rx::Observable<Platform::Unit> ClaimClick() const override { return _claimClick.AsObservable(); }
    Platform::Task<> RunGiftCollection() override;
    Platform::Task<> HideAsync() override;
    void SetInteractive(bool interactive) override;

    const Model& RewardModel() const { return _rewardModel; }
    ::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter* Presenter() const { return _presenter.get(); }

protected:
    // The opening with Collect disabled; completes when the backgrounds have played. A failure is
    // logged as "Challenge gift dialog show failed" and rethrown.
    Platform::Task<> Animate(Model model);
    // The variant's own filling before the grid (the place badge, or the tutorial's event).
    virtual void FillVariant(const Model& model) = 0;
    void SetActive(bool active);
    void OnDestroy() override;

    std::shared_ptr<Api::Analytics::ITutorialEventsService> TutorialEventsService;
    std::shared_ptr<Platform::ILogger> Logger;

private:
    static Platform::Task<> RunGiftCollectionAsync(Platform::Engine::Ref<ChallengeGiftDialog> self);
    static Platform::Task<> HideDialogAsync(Platform::Engine::Ref<ChallengeGiftDialog> self);
    static Platform::Task<> AnimateAsync(Platform::Engine::Ref<ChallengeGiftDialog> self, Model model);
    void OnStartAnimationCompleted(std::uint64_t showing);
    void OnCollectClicked();
    void EndPresenter();

    std::shared_ptr<::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter> _presenter;
    Model _rewardModel;
    Platform::Rx::Subject<Platform::Unit> _claimClick;
    OneTapCollect _collect;
    std::uint64_t _showings = 0;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
