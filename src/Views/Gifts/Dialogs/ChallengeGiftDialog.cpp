/*
 * Runs one gift dialog from opening to collection and hiding, with its coroutines holding the
 * dialog by Ref and testing it after their waits. Animate calls Show, fills the grid and starts
 * the opening; the opening's callback arms Collect, and its tap is passed on as an event.
 * RunGiftCollection and HideAsync are the later steps, called from outside. `_showings` numbers
 * the showings so that a late callback from an earlier one can be told apart.
 */
#include "Views/Gifts/Dialogs/ChallengeGiftDialog.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Platform::Engine::Ref;
using ClaimPresenter = ::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter;
using GiftDialogView = ::Drapo::PresentationLayer::Views::ChallengeResult::IChallengeGiftDialog;

void ChallengeGiftDialog::Construct(std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                                    std::shared_ptr<Platform::ILogger> logger)
{
    TutorialEventsService = std::move(tutorialEventsService);
    Logger = std::move(logger);
}

Platform::Task<> ChallengeGiftDialog::Show(Model model)
{
    ++_showings;
    // Copied, because the collection reads the rewards long after `model` has been moved into the
    // base call.
    _rewardModel = model;
    // A showing that ended without a tap leaves no listener behind.
    _collect.Disarm();
    EndPresenter();
    if (Builder)
    {
        _presenter = Builder->Build<ClaimPresenter, GiftDialogView>(this);
        _presenter->OnStart();
    }
    return Base::Show(std::move(model));
}

Platform::Task<> ChallengeGiftDialog::Animate(Model model) { return AnimateAsync(Ref<ChallengeGiftDialog>(this), std::move(model)); }

Platform::Task<> ChallengeGiftDialog::AnimateAsync(Ref<ChallengeGiftDialog> self, Model model)
{
    try
    {
        // The qualified name bypasses virtual dispatch: a derived Show that calls Animate would
        // otherwise be entered again from here.
        co_await self->ChallengeGiftDialog::Show(model);
        if (!self)
            co_return;
        self->FillVariant(model);
        auto* grid = self->giftsView.Get();
        // The grid must hold its gifts before the animation starts, since the opening's length is
        // computed from them.
        if (grid != nullptr)
            grid->Initialize(model.GiftModels);
        self->SetActive(true);
        self->SetInteractive(false);
        if (auto* animation = self->animationGroup.Get())
        {
            // The number is captured by value, so the callback keeps this showing's number even
            // when a later Show raises the counter.
            const std::uint64_t showing = self->_showings;
            // Named, not a temporary of the awaited call: the callback outlives this step.
            std::function<void()> completed = [self, showing]
            {
                if (self)
                    self->OnStartAnimationCompleted(showing);
            };
            Platform::Task<> opening = animation->Show(model.Stars(), grid, std::move(completed));
            co_await opening;
        }
    }
    catch (...)
    {
        if (self)
            Framework::Logger::LoggerExtensions::LogErrorException(self->Logger.get(), LogTag, std::current_exception(),
                                                                   "Challenge gift dialog show failed");
        throw;
    }
}

void ChallengeGiftDialog::OnStartAnimationCompleted(std::uint64_t showing)
{
    // If showing 1 finishes its reveal after showing 2 has begun, 1 differs from 2 and Collect is
    // not armed early. The second test covers a dialog hidden in the meantime.
    if (showing != _showings || !IsShowing())
        return;
    if (auto* button = collectButton.Get())
        _collect.Arm(*button, [this] { OnCollectClicked(); });
}

void ChallengeGiftDialog::OnCollectClicked()
{
    _claimClick.OnNext({});
}

Platform::Task<> ChallengeGiftDialog::RunGiftCollection() { return RunGiftCollectionAsync(Ref<ChallengeGiftDialog>(this)); }

Platform::Task<> ChallengeGiftDialog::RunGiftCollectionAsync(Ref<ChallengeGiftDialog> self)
{
    // Steps run in a fixed order: the currency is collected, the rewards are tracked, then any
    // presents are collected. The event is therefore sent before the presents play, and with an
    // empty list when the model has no gifts.
    Ref<ChallengeGiftsGridView> grid = self->giftsView;
    if (grid)
        co_await grid->CollectCurrency();
    if (!self)
        co_return;
    std::vector<Shared::Models::Rewards::Responses::RewardModel> rewards;
    if (self->_rewardModel.GiftModels)
        for (const auto& gift : *self->_rewardModel.GiftModels)
            rewards.push_back(gift.Reward);
    if (self->TutorialEventsService)
        self->TutorialEventsService->TrackVotingResultsRewardCollect(rewards);
    if (grid && grid->ContainsPresents())
        co_await grid->CollectPresents();
}

Platform::Task<> ChallengeGiftDialog::HideAsync() { return HideDialogAsync(Ref<ChallengeGiftDialog>(this)); }

Platform::Task<> ChallengeGiftDialog::HideDialogAsync(Ref<ChallengeGiftDialog> self)
{
    // Disarmed before anything else, so no further tap can raise a claim while the hide animation
    // plays.
    self->_collect.Disarm();
    self->Base::Hide();
    if (auto* animation = self->animationGroup.Get())
        co_await animation->Hide();
    if (!self)
        co_return;
    self->SetActive(false);
    // Ended last, so the presenter stays in place for the whole hide animation.
    self->EndPresenter();
}

void ChallengeGiftDialog::SetInteractive(bool interactive)
{
    if (auto* button = collectButton.Get())
        button->SetInteractable(interactive);
}

void ChallengeGiftDialog::SetActive(bool active) { GetGameObject().SetActive(active); }

void ChallengeGiftDialog::EndPresenter()
{
    // Moving the pointer out empties the member before End runs, so a repeated or nested call
    // finds nothing to end, while the local copy keeps the presenter alive until End returns.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void ChallengeGiftDialog::OnDestroy()
{
    _collect.Disarm();
    EndPresenter();
    Base::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
